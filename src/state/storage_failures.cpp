// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/storage_failures.h"

#include <cerrno>
#include <cstring>

#include "state/state_files.h"

namespace vekselgrad {
namespace {

std::string quotedPath(const std::filesystem::path& path) {
    return "«" + path.string() + "»";
}

}  // namespace

std::string notAFileText(EntryKind kind) {
    switch (kind) {
        case EntryKind::folder:
            return "это папка, а не файл";
        case EntryKind::pipe:
            return "это именованный канал, а не файл";
        case EntryKind::device:
            return "это устройство, а не файл";
        case EntryKind::socket:
            return "это сокет, а не файл";
        case EntryKind::missing:
        case EntryKind::file:
        case EntryKind::other:
            break;
    }
    return "это не обычный файл";
}

std::string failureText(int error) {
    switch (error) {
        case ENOENT:
            return "файл не найден";
        case EACCES:
        case EPERM:
            return "нет доступа";
        case ENOSPC:
        case EDQUOT:
            return "нет места на диске";
        case EROFS:
            return "диск только для чтения";
        case EISDIR:
            return "это папка, а не файл";
        case ENOTDIR:
            return "путь не ведёт к папке";
        default:
            return std::string("ошибка ввода-вывода (") + std::strerror(error) + ")";
    }
}

void failedOn(const std::filesystem::path& file, std::string_view what, int error) {
    throw StateFileError(
        file, std::string(what) + " файл " + quotedPath(file) + ": " + failureText(error) + ".");
}

void notAFile(const std::filesystem::path& file, std::string_view what, EntryKind kind) {
    throw StateFileError(
        file, std::string(what) + " файл " + quotedPath(file) + ": " + notAFileText(kind) + ".");
}

void damagedFile(const std::filesystem::path& file, std::string_view detail) {
    throw StateFileError(file,
                         "Файл " + quotedPath(file) + " повреждён: " + std::string(detail) + ".");
}

void leftoverInTheWay(const std::filesystem::path& leftover, std::string_view reason) {
    throw StateFileError(leftover,
                         "Не удалось убрать " + quotedPath(leftover) +
                             ", оставшийся от прерванного сохранения: " + std::string(reason) +
                             ". Удалите " + quotedPath(leftover) + " и повторите ход.");
}

void folderReadOnly(const std::filesystem::path& folder, int error) {
    const std::string why =
        error == EROFS ? "диск с папкой " + quotedPath(folder) + " доступен только для чтения"
                       : "папка " + quotedPath(folder) + " закрыта для записи";
    throw StateFileError(folder, "Не удалось сохранить игру: " + why + ".");
}

bool meansReadOnly(int error) {
    return error == EROFS || error == EACCES || error == EPERM;
}

}  // namespace vekselgrad
