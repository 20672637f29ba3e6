// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/page_question.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace vekselgrad::web {
namespace {

// The answer copied into the module's memory, or a null pointer when the player cancelled.
// clang-format off
EM_ASYNC_JS(char*, pageAnswer, (const char* question, const char* first, const char* second), {
    const answer = await Module.page[UTF8ToString(question)](UTF8ToString(first),
                                                             UTF8ToString(second));
    if (answer === null) return 0;
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});
// clang-format on

}  // namespace

std::optional<std::string> askPage(std::string_view question, std::string_view first,
                                   std::string_view second) {
    const std::unique_ptr<char, decltype(&std::free)> answer(
        pageAnswer(std::string(question).c_str(), std::string(first).c_str(),
                   std::string(second).c_str()),
        &std::free);
    if (!answer) {
        return std::nullopt;
    }
    return std::string(answer.get());
}

}  // namespace vekselgrad::web
