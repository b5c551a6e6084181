/*
 * Sorts errno values into the program's failure categories, and throws Failure with that category
 * and the system's own message.
 */
#include "platform/failure.h"

#include <cerrno>
#include <cstring>

namespace korvalis {

int failure_category_of_errno(int error_number) {
    switch (error_number) {
        case ENOENT: return failure::file_not_found;
        case ENOTDIR: return failure::path_not_found;
        case EACCES:
        case EPERM:
        case EROFS: return failure::permission_denied;
        case EISDIR: return failure::path_file_access_error;
        case ENOSPC:
        case EDQUOT: return failure::disk_full;
        case EMFILE:
        case ENFILE: return failure::too_many_files;
        case ENAMETOOLONG: return failure::bad_file_name;
        case ENOMEM: return failure::out_of_memory;
        case ENXIO:
        case ENODEV: return failure::device_unavailable;
        case EIO: return failure::device_io_error;
        // Anything not listed falls into the general path and file category, so each errno value
        // gets a category.
        default: return failure::path_file_access_error;
    }
}

void throw_errno_failure(const std::string& what) {
    // Copied first, because building the message may change errno.
    const int error_number = errno;
    throw Failure(failure_category_of_errno(error_number), what + ": " + std::strerror(error_number));
}

}  // namespace korvalis
