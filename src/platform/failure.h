#pragma once
// The failure trap's exception: a file, device or arithmetic failure carrying
// the category number the caution box reports (53 file not found, 68 device
// unavailable, ...). Nothing else throws past a screen or a computation.
#include <stdexcept>
#include <string>

namespace korvalis {

namespace failure {
inline constexpr int illegal_function_call = 5, overflow = 6, out_of_memory = 7, subscript_out_of_range = 9,
                     division_by_zero = 11, device_timeout = 24, device_fault = 25, internal_error = 51,
                     bad_file_name_or_number = 52, file_not_found = 53, bad_file_mode = 54, device_io_error = 57,
                     disk_full = 61, input_past_end = 62, bad_record_number = 63, bad_file_name = 64,
                     too_many_files = 67, device_unavailable = 68, permission_denied = 70,
                     path_file_access_error = 75, path_not_found = 76;
}  // namespace failure

class Failure : public std::runtime_error {
public:
    explicit Failure(int category, const std::string& what = "failure") : std::runtime_error(what), category_(category) {}
    int category() const { return category_; }

private:
    int category_;
};

// The category of an errno value from a failed file or device operation.
int failure_category_of_errno(int error_number);

// Throws Failure with the category of errno (as it is now).
[[noreturn]] void throw_errno_failure(const std::string& what);

}  // namespace korvalis
