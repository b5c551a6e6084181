/*
 * Converts star data in ordinary units into catalog records and writes them to a file that
 * replaces the target in one step. A star is checked and scaled to the record's integers first;
 * encoded records then gather in a memory block that goes out to a temporary file whenever it is
 * full. The open descriptor marks an unfinished file, which the destructor removes, so commit()
 * must come last and once.
 */
#include "stars/catalog_writer.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/failure.h"
#include "stars/entry_numbers.h"

namespace korvalis {

namespace {

constexpr std::size_t constellation_size = 3;
constexpr std::size_t first_part_size = catalog_text_size - constellation_size;

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

bool is_letter(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Takes "M31" and "M  31", but not "M" alone or "MU CEP": after the M there must be digits and
// nothing else.
bool is_messier(const std::string& t) {
    if (t.size() < 2 || t[0] != 'M') return false;
    const std::string digits = trimmed(std::string_view(t).substr(1));
    if (digits.empty()) return false;
    for (char c : digits)
        if (!is_digit(c)) return false;
    return true;
}

}  // namespace

std::string catalog_designation(std::string_view text) {
    const std::string t = upper_case(trimmed(text));
    if (is_messier(t)) return "M " + trimmed(std::string_view(t).substr(1));
    const bool has_constellation = t.size() > constellation_size && is_letter(t[t.size() - 1]) &&
                                   is_letter(t[t.size() - 2]) && is_letter(t[t.size() - 3]);
    if (!has_constellation) return t.substr(0, catalog_text_size);
    // The constellation follows a blank ("alp Ori") or a component digit
    // ("alp1Cen"); a single word such as "VEGA" has none to split off.
    const char before = t[t.size() - constellation_size - 1];
    std::string first = trimmed(std::string_view(t).substr(0, t.size() - constellation_size));
    // "VEGA" ends in three letters too, but the V before them is neither blank nor digit, so the
    // word stays whole.
    if (first.empty() || !(before == ' ' || is_digit(before))) return t.substr(0, catalog_text_size);
    // Padding or cutting to five characters puts the constellation in the last three of eight:
    // "ALP1" becomes "ALP1 " before "CEN" is added.
    first.resize(first_part_size, ' ');
    return first + t.substr(t.size() - constellation_size);
}

CatalogRecordBuild catalog_record_from(const CatalogStar& star) {
    CatalogRecordBuild build;
    // The range tests are written as a negated "inside", because a NaN fails every comparison and
    // is refused this way.
    if (!(star.ra_hours >= 0.0 && star.ra_hours < 24.0)) {
        build.problem = "right ascension must be 0 <= RA < 24 hours";
        return build;
    }
    if (!(star.dec_degrees >= -90.0 && star.dec_degrees <= 90.0)) {
        build.problem = "declination must be -90 <= Dec <= 90 degrees";
        return build;
    }
    // The magnitude is stored in hundredths in 16 bits: 327 gives 32700, below the limit of 32767.
    if (!(std::fabs(star.magnitude) <= 327.0)) {
        build.problem = "magnitude must be between -327 and 327";
        return build;
    }
    CatalogRecord r;
    r.designation = catalog_text(catalog_designation(star.designation));
    r.name = catalog_text(upper_case(trimmed(star.name)));
    r.catalog_number = catalog_text(upper_case(trimmed(star.catalog_number)));
    constexpr long long day_ms = 86400000;
    // 23.9999999 h rounds to a whole day, which is 0 h again.
    r.ra_ms = static_cast<std::int32_t>(std::llround(star.ra_hours * 3600000.0) % day_ms);
    r.dec_cas = static_cast<std::int32_t>(std::llround(star.dec_degrees * 360000.0));
    r.pm_ra = static_cast<float>(star.pm_ra);
    r.pm_dec = static_cast<float>(star.pm_dec);
    r.mag_x100 = static_cast<std::int16_t>(std::lround(star.magnitude * 100.0));
    // Proper motions are tested here on the finished record, after their narrowing to float, so
    // the test sees the values that will be stored.
    if (!is_usable_catalog_record(r)) {
        build.problem = "proper motion must be a number of at most 36000 per century";
        return build;
    }
    build.record = r;
    return build;
}

namespace {
constexpr std::size_t catalog_block_bytes = std::size_t{1} << 16;
}  // namespace

CatalogFileWriter::CatalogFileWriter(const std::filesystem::path& path) {
    // A link is followed, so the file it names is the one replaced.
    std::error_code no_link;
    const std::filesystem::path linked = std::filesystem::is_symlink(path, no_link)
                                             ? std::filesystem::canonical(path, no_link)
                                             : path;
    // If the link cannot be resolved, the path as given is the target.
    target_ = no_link ? path.string() : linked.string();
    // One temporary name per process; O_EXCL and O_NOFOLLOW refuse a file or
    // a link already standing under it.
    temporary_ = target_ + ".tmp" + std::to_string(::getpid());
    descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor_ < 0) throw_errno_failure("cannot create " + temporary_);
    // A block is written out as soon as it reaches the limit, so it can pass it by less than one
    // record and this reserve is enough.
    block_.reserve(catalog_block_bytes + catalog_record_size);
}

CatalogFileWriter::~CatalogFileWriter() {
    // After commit() has taken the descriptor there is nothing left to close or remove.
    if (descriptor_ < 0) return;
    ::close(descriptor_);
    ::unlink(temporary_.c_str());
}

void CatalogFileWriter::add(const CatalogRecord& record) {
    const CatalogBytes encoded = encode_catalog_record(record);
    block_.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    ++records_;
    if (block_.size() >= catalog_block_bytes) write_out();
}

void CatalogFileWriter::write_out() {
    std::size_t written = 0;
    while (written < block_.size()) {
        const ssize_t n = ::write(descriptor_, block_.data() + written, block_.size() - written);
        // A signal may interrupt the call before any byte is written; the same bytes are then
        // tried again. A short write simply moves the start forward.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of zero sets no errno, so one is supplied for the failure text.
            if (n == 0) errno = ENOSPC;
            throw_errno_failure("cannot write " + temporary_);
        }
        written += static_cast<std::size_t>(n);
    }
    block_.clear();
}

void CatalogFileWriter::commit() {
    write_out();
    // The data must be on the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(descriptor_) != 0) throw_errno_failure("cannot flush " + temporary_);
    const int descriptor = descriptor_;
    // The descriptor is given up before the close, so that the destructor does not close it a
    // second time; from here on the failure paths remove the temporary file themselves.
    descriptor_ = -1;
    if (::close(descriptor) != 0) {
        ::unlink(temporary_.c_str());
        throw_errno_failure("cannot close " + temporary_);
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        // The unlink may change errno, and the failure should report the rename.
        const int error = errno;
        ::unlink(temporary_.c_str());
        errno = error;
        throw_errno_failure("cannot replace " + target_);
    }
}

void write_catalog(const std::filesystem::path& path, std::span<const CatalogRecord> records) {
    // If add() throws, the writer is destroyed uncommitted and the old catalog stays.
    CatalogFileWriter writer(path);
    for (const CatalogRecord& record : records) writer.add(record);
    writer.commit();
}

}  // namespace korvalis
