// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "bench_ports.h"
#include "io_floor.h"
#include "side_by_side.h"

namespace vekselgrad::bench {
namespace {

// Every failed call ends the file work with an exception naming the file or folder it failed on.
void check(bool ok, const std::filesystem::path& file) {
    if (!ok) {
        throw std::runtime_error("file operation failed on " + file.string());
    }
}

// A directory opened read-only can be fsynced; that makes the renames in it durable, which the
// flushes of the files alone do not.
void flushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check(fd >= 0 && ::fsync(fd) == 0, folder);
    ::close(fd);
}

// A short write counts as a failure like an error. With Flush::none the fdatasync is skipped, and
// the result of close is still checked.
void writeFile(const std::filesystem::path& file, const std::string& bytes, Flush flush) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, file);
    check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), file);
    check(flush == Flush::none || ::fdatasync(fd) == 0, file);
    check(::close(fd) == 0, file);
}

}  // namespace

// Each file is read through one 4096-byte buffer and thrown away. DoNotOptimize keeps the reads
// from being left out, and a last read of 0 rather than -1 means the whole file was read.
void readNineFiles(const std::filesystem::path& folder) {
    char buffer[4096];
    for (const auto& name : stateFileNames) {
        const auto file = folder / name;
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        check(fd >= 0, file);
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
            benchmark::DoNotOptimize(buffer);
        }
        check(got == 0, file);
        ::close(fd);
    }
}

void replaceNineFiles(const std::filesystem::path& folder, const StateFileBytes& files,
                      Flush flush) {
    // All nine .new files are written before the first rename, so the renames follow one another
    // with no write between them; each rename replaces its target in one step.
    for (std::size_t i = 0; i < stateFileNames.size(); ++i) {
        writeFile(folder / (std::string(stateFileNames[i]) + ".new"), files[i], flush);
    }
    for (const auto name : stateFileNames) {
        const auto target = folder / name;
        const auto written = folder / (std::string(name) + ".new");
        check(::rename(written.c_str(), target.c_str()) == 0, target);
    }
    if (flush == Flush::durable) {
        flushFolder(folder);
    }
}

namespace {

// The floor under a click: its reads and a save that survives a power cut.
void ioFloor(benchmark::State& state) {
    BenchFolder folder;
    const StateFileBytes files = midGameFiles();
    // The folder starts with the mid-game files so that the first read finds all nine; every save
    // then writes the same bytes back.
    folder.restore(files);
    for (auto _ : state) {
        readNineFiles(folder.path());
        replaceNineFiles(folder.path(), files, Flush::durable);
    }
}
// io_floor is the divisor of main's three click ratios.
BENCHMARK(ioFloor)->Name("io_floor")->Apply(sideBySide);

// The file work of a save alone, flushed to the disk or not.
void saveFloor(benchmark::State& state, Flush flush) {
    BenchFolder folder;
    const StateFileBytes files = midGameFiles();
    folder.restore(files);
    for (auto _ : state) {
        replaceNineFiles(folder.path(), files, flush);
    }
}
// These two names are the ones main divides, save_fsync by save_unflushed.
BENCHMARK_CAPTURE(saveFloor, save, Flush::none)->Name("save_unflushed")->Apply(sideBySide);
BENCHMARK_CAPTURE(saveFloor, save, Flush::durable)->Name("save_fsync")->Apply(sideBySide);

}  // namespace
}  // namespace vekselgrad::bench
