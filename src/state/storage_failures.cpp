// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/storage_failures.h"

#include <cerrno>
#include <cstring>

#include "state/state_files.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

// The path goes into a message in the form that path::string gives.
std::string pathText(const std::filesystem::path& path) {
    return path.string();
}

}  // namespace

// Only a folder, a pipe, a device and a socket get their own words. Missing, file and other fall
// through to the general wording after the switch.
std::string notAFileText(EntryKind kind) {
    switch (kind) {
        case EntryKind::folder:
            return std::string(tr("это папка, а не файл"));
        case EntryKind::pipe:
            return std::string(tr("это именованный канал, а не файл"));
        case EntryKind::device:
            return std::string(tr("это устройство, а не файл"));
        case EntryKind::socket:
            return std::string(tr("это сокет, а не файл"));
        case EntryKind::missing:
        case EntryKind::file:
        case EntryKind::other:
            break;
    }
    return std::string(tr("это не обычный файл"));
}

// EACCES and EPERM share one text, and so do ENOSPC and EDQUOT. Any other number, 0 included,
// reaches the default, which puts strerror's own words inside the general input-output sentence.
std::string failureText(int error) {
    switch (error) {
        case ENOENT:
            return std::string(tr("файл не найден"));
        case EACCES:
        case EPERM:
            return std::string(tr("нет доступа"));
        case ENOSPC:
        case EDQUOT:
            return std::string(tr("нет места на диске"));
        case EROFS:
            return std::string(tr("диск только для чтения"));
        case EISDIR:
            return std::string(tr("это папка, а не файл"));
        case ENOTDIR:
            return std::string(tr("путь не ведёт к папке"));
        default:
            // TRANSLATORS: %1$s is the system's own words for the error.
            return fill(tr("ошибка ввода-вывода (%1$s)"), {std::strerror(error)});
    }
}

// `what` is a catalogue key, so tr translates it here. The path fills %1$s and failureText(error)
// fills %2$s, and the function always throws.
void failedOn(const std::filesystem::path& file, std::string_view what, int error) {
    throw StateFileError(file, fill(tr(what), {pathText(file), failureText(error)}));
}

// Built the same way as failedOn, with the words for the kind in place of an errno text.
void notAFile(const std::filesystem::path& file, std::string_view what, EntryKind kind) {
    throw StateFileError(file, fill(tr(what), {pathText(file), notAFileText(kind)}));
}

// `detail` goes into the sentence as given and is not passed through tr here, so the caller hands
// over words already meant for the player.
void damagedFile(const std::filesystem::path& file, std::string_view detail) {
    // TRANSLATORS: %1$s is the file, %2$s what is wrong in it.
    throw StateFileError(file, fill(tr("Файл «%1$s» повреждён: %2$s."), {pathText(file), detail}));
}

// The leftover's path fills %1$s, which the sentence uses twice: once for what failed and once for
// what the player should remove.
void leftoverInTheWay(const std::filesystem::path& leftover, std::string_view reason) {
    // TRANSLATORS: %1$s is the file left over, %2$s why it cannot be removed.
    throw StateFileError(leftover, fill(tr("Не удалось убрать «%1$s», оставшийся от прерванного "
                                           "сохранения: %2$s. Удалите «%1$s» и повторите ход."),
                                        {pathText(leftover), reason}));
}

// EROFS blames the disk, and any other number blames the folder. For example, EACCES gives the
// folder-closed wording, which is then wrapped in the could-not-save sentence.
void folderReadOnly(const std::filesystem::path& folder, int error) {
    const std::string why =
        error == EROFS
            ? fill(tr("диск с папкой «%1$s» доступен только для чтения"), {pathText(folder)})
            : fill(tr("папка «%1$s» закрыта для записи"), {pathText(folder)});
    throw StateFileError(folder, fill(tr("Не удалось сохранить игру: %1$s."), {why}));
}

// True only for the three numbers folderReadOnly words; ENOSPC and every other failure give false.
bool meansReadOnly(int error) {
    return error == EROFS || error == EACCES || error == EPERM;
}

}  // namespace vekselgrad
