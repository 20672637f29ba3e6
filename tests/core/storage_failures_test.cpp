// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/storage_failures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "state/state_files.h"

namespace vekselgrad {
namespace {

// One row of the table: an errno value, the words failureText gives for it, and whether
// meansReadOnly counts it as a read-only case.
struct Failure {
    int error;
    std::string text;
    bool readOnly;  // the save reports the folder, not the file
};

class FailureTextTest : public ::testing::TestWithParam<Failure> {};

// Both functions are checked against the same row, so an error number's words and its read-only
// flag cannot drift apart.
TEST_P(FailureTextTest, EachFailureOfTheSystemHasItsWords) {
    const Failure& f = GetParam();
    EXPECT_EQ(failureText(f.error), f.text);
    EXPECT_EQ(meansReadOnly(f.error), f.readOnly);
}

// EACCES and EPERM share one text, and so do ENOSPC and EDQUOT. EIO's expected text embeds
// std::strerror(EIO) in parentheses, so it is built at run time and follows the platform's own
// message.
INSTANTIATE_TEST_SUITE_P(
    Errors, FailureTextTest,
    ::testing::Values(Failure{ENOENT, "файл не найден", false},
                      Failure{EACCES, "нет доступа", true}, Failure{EPERM, "нет доступа", true},
                      Failure{ENOSPC, "нет места на диске", false},
                      Failure{EDQUOT, "нет места на диске", false},
                      Failure{EROFS, "диск только для чтения", true},
                      Failure{EISDIR, "это папка, а не файл", false},
                      Failure{ENOTDIR, "путь не ведёт к папке", false},
                      Failure{EIO, "ошибка ввода-вывода (" + std::string(std::strerror(EIO)) + ")",
                              false}));

// Each EntryKind has its own reason. The folder text is the same as failureText(EISDIR).
TEST(StorageFailures, WhatStandsInTheFilesPlace) {
    EXPECT_EQ(notAFileText(EntryKind::folder), "это папка, а не файл");
    EXPECT_EQ(notAFileText(EntryKind::pipe), "это именованный канал, а не файл");
    EXPECT_EQ(notAFileText(EntryKind::device), "это устройство, а не файл");
    EXPECT_EQ(notAFileText(EntryKind::socket), "это сокет, а не файл");
    EXPECT_EQ(notAFileText(EntryKind::other), "это не обычный файл");
}

// Runs a call that should throw StateFileError and returns its what(). A call that returns
// normally gives "no report", so EXPECT_EQ fails with a readable value. Any other exception type
// is not caught and fails the test.
std::string reportOf(const std::function<void()>& failure) {
    try {
        failure();
    } catch (const StateFileError& error) {
        return error.what();
    }
    return "no report";
}

// Each report quotes the path in «» and ends with a period. Only the leftover report adds what the
// player must do.
TEST(StorageFailures, ReportsNameTheFileOrTheFolderAndWhatToDo) {
    const std::filesystem::path file = "/игры/Data3.txt";
    EXPECT_EQ(reportOf([&] { failedOn(file, cannotWrite, ENOSPC); }),
              "Не удалось записать файл «/игры/Data3.txt»: нет места на диске.");
    EXPECT_EQ(reportOf([&] { notAFile(file, cannotRead, EntryKind::pipe); }),
              "Не удалось прочитать файл «/игры/Data3.txt»: это именованный канал, а не файл.");
    EXPECT_EQ(reportOf([&] { damagedFile(file, "в нём 4 значения вместо 20"); }),
              "Файл «/игры/Data3.txt» повреждён: в нём 4 значения вместо 20.");
    EXPECT_EQ(reportOf([] { leftoverInTheWay("/игры/Data.commit", "это папка, а не файл"); }),
              "Не удалось убрать «/игры/Data.commit», оставшийся от прерванного сохранения: это "
              "папка, а не файл. Удалите «/игры/Data.commit» и повторите ход.");
    // The wording depends on the error number: EROFS speaks of the disk holding the folder, while
    // EACCES speaks of the folder itself.
    EXPECT_EQ(reportOf([] { folderReadOnly("/игры", EROFS); }),
              "Не удалось сохранить игру: диск с папкой «/игры» доступен только для чтения.");
    EXPECT_EQ(reportOf([] { folderReadOnly("/игры", EACCES); }),
              "Не удалось сохранить игру: папка «/игры» закрыта для записи.");
}

}  // namespace
}  // namespace vekselgrad
