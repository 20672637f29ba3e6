#include "endgame/hall_of_fame_file.h"

#include "state/file_io.h"
#include "state/state_files.h"
#include "state/state_folder_lock.h"

namespace vekselgrad {
namespace {

constexpr int setAsideLimit = 1000;

std::filesystem::path setAsidePath(const std::filesystem::path& folder) {
    std::filesystem::path aside = folder / "HallOfFame.damaged.txt";
    for (int copy = 2; file_io::exists(aside) && copy <= setAsideLimit; ++copy) {
        aside = folder / ("HallOfFame.damaged-" + std::to_string(copy) + ".txt");
    }
    return aside;
}

}  // namespace

LoadedHallOfFame loadHallOfFame(const std::filesystem::path& folder) {
    const StateFolderLock lock(folder);
    const auto file = folder / hallOfFameFileName;
    if (!file_io::exists(file)) {
        return {};
    }
    const std::string text = file_io::readWholeFile(file);
    try {
        return {HallOfFame::fromText(text), {}};
    } catch (const DamagedHallOfFame& damage) {
        const auto aside = setAsidePath(folder);
        file_io::replaceFile(file, aside);
        return {{},
                "Таблица рекордов «" + file.string() + "» повреждена (" + damage.what() +
                    "). Она сохранена как «" + aside.string() + "», начата новая таблица."};
    }
}

void saveHallOfFame(const std::filesystem::path& folder, const HallOfFame& table) {
    const StateFolderLock lock(folder);
    const auto file = folder / hallOfFameFileName;
    auto fresh = file;
    fresh += ".new";
    file_io::ensureReplaceable(file);
    try {
        file_io::writeWholeFile(fresh, table.text(), file);
    } catch (const StateFileError&) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        throw;
    }
    file_io::replaceFile(fresh, file);
}

LoadedHallOfFame admitToHallOfFame(const std::filesystem::path& folder, HallOfFameEntry entry) {
    const StateFolderLock lock(folder);
    LoadedHallOfFame loaded = loadHallOfFame(folder);
    if (loaded.table.admissionOf(entry) == Admission::enters) {
        loaded.table.admit(std::move(entry));
        saveHallOfFame(folder, loaded.table);
    }
    return loaded;
}

}  // namespace vekselgrad
