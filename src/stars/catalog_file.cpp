/*
 * Opens a catalog in stages and then serves its records by number from a block held in memory.
 * open_catalog sets a file only after every check has passed; otherwise the status tells why there
 * is none. read_record looks in the current block first and loads another when the record lies
 * outside it, so a read can change the block and the stream position.
 */
#include "stars/catalog_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/failure.h"

namespace korvalis {

namespace {

// Sequential scans read this many records at a time instead of one by one.
constexpr std::int64_t block_records = 4096;

}  // namespace

// Complete records round down, unlike record_count(): 75 bytes give a count of 2 but only 1 record
// that can be read.
CatalogFile::CatalogFile(std::ifstream stream, std::uint64_t length)
    : stream_(std::move(stream)),
      length_(length),
      complete_records_(static_cast<std::int64_t>(length / catalog_record_size)) {}

bool CatalogFile::load_block_holding(std::int64_t n) {
    // Blocks start at 1, 4097, 8193 and so on: n = 4096 gives 1 and n = 4097 gives 4097. This
    // needs n to be at least 1.
    const std::int64_t first = (n - 1) / block_records * block_records + 1;
    const std::int64_t wanted = std::min(block_records, complete_records_ - first + 1);
    block_.resize(static_cast<std::size_t>(wanted) * catalog_record_size);
    // An earlier short read leaves the end and fail flags set, and the seek and read would then
    // fail.
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>((first - 1) * static_cast<std::int64_t>(catalog_record_size)));
    stream_.read(reinterpret_cast<char*>(block_.data()), static_cast<std::streamsize>(block_.size()));
    // A file that shrank since it was opened, or a read error, leaves fewer
    // whole records; only those are kept.
    block_first_ = first;
    block_count_ = static_cast<std::int64_t>(stream_.gcount()) / static_cast<std::int64_t>(catalog_record_size);
    return n - first < block_count_;
}

std::optional<CatalogRecord> CatalogFile::read_record(std::int64_t n) {
    if (n < 1 || n > complete_records_) return std::nullopt;
    // Before the first load block_count_ is 0, so no record counts as cached.
    const bool cached = n >= block_first_ && n - block_first_ < block_count_;
    if (!cached && !load_block_holding(n)) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(n - block_first_) * catalog_record_size;
    return decode_catalog_record(std::span<const std::byte, catalog_record_size>(block_.data() + at,
                                                                                  catalog_record_size));
}

CatalogOpening open_catalog(const std::filesystem::path& path) {
    CatalogOpening opening;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A path that does not exist may also set the error; it must fall through and keep the default
    // status, missing.
    if (error && status.type() != std::filesystem::file_type::not_found) {
        opening.status = CatalogOpenStatus::unreadable;
        opening.failure_category = failure_category_of_errno(error.value());
        return opening;
    }
    if (!std::filesystem::is_regular_file(status)) return opening;  // missing
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error) {
        opening.status = CatalogOpenStatus::unreadable;
        opening.failure_category = failure_category_of_errno(error.value());
        return opening;
    }
    if (length == 0) {
        opening.status = CatalogOpenStatus::empty;
        return opening;
    }
    // Cleared so that an old errno is not reported as the reason for this failure. Opening a
    // stream need not set errno, hence the general category below.
    errno = 0;
    std::ifstream stream(path, std::ios::in | std::ios::binary);
    if (!stream) {
        opening.status = CatalogOpenStatus::unreadable;
        opening.failure_category = errno != 0 ? failure_category_of_errno(errno) : failure::path_file_access_error;
        return opening;
    }
    opening.status = CatalogOpenStatus::opened;
    opening.file.emplace(std::move(stream), static_cast<std::uint64_t>(length));
    return opening;
}

}  // namespace korvalis
