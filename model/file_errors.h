// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "status.h"

namespace runivo {

// The messages of the file layer, shared by every file the program reads or writes.
inline constexpr char kNotFoundMessage[] = "ファイルが見つかりません";
inline constexpr char kInvalidNameMessage[] = "不正なファイル名です";
inline constexpr char kTooManyOpenFilesMessage[] = "オープンしたファイルが多すぎます";
inline constexpr char kAccessDeniedMessage[] = "ファイルへのアクセスが拒否されました";
inline constexpr char kNoSuchDriveMessage[] = "無効なドライブです";
inline constexpr char kShortFileMessage[] = "ファイルの末尾以降を読み込みました";
inline constexpr char kDiskFullMessage[] = "ディスクがいっぱいです";
inline constexpr char kTooLargeMessage[] = "ファイルが大きすぎます";

// The error status for an operating system error number (Ok for 0); numbers without a
// message of their own give "I/O エラー (%d)".
Status StatusFromErrno(int errorNumber);

} // namespace runivo
