// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_errors.h"

#include <cerrno>

namespace runivo {

Status StatusFromErrno(int errorNumber) {
    switch (errorNumber) {
    case 0:
        return {};
    case ENOENT:
        return ErrorStatus(kNotFoundMessage);
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return ErrorStatus(kInvalidNameMessage);
    case EMFILE:
    case ENFILE:
        return ErrorStatus(kTooManyOpenFilesMessage);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a folder cannot be read or replaced as a file
        return ErrorStatus(kAccessDeniedMessage);
    case ENODEV:
    case ENXIO:
        return ErrorStatus(kNoSuchDriveMessage);
    case ENOSPC:
#ifdef EDQUOT // not every system has quotas
    case EDQUOT:
#endif
    case EFBIG: // the file may not grow any further: the data did not fit
        return ErrorStatus(kDiskFullMessage);
    default:
        return ErrorStatus("I/O エラー (" + std::to_string(errorNumber) + ")");
    }
}

} // namespace runivo
