#include "recording/recording_random.h"

#include <charconv>
#include <string>

namespace vekselgrad {

std::string randomNumberText(float number) {
    char digits[64];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed);
    return error == std::errc{} ? std::string(digits, end) : std::string("0");
}

float RecordingRandom::next() {
    const float number = drawn_.next();
    out_ << randomNumberText(number) << '\n';
    out_.flush();
    intact_ = intact_ && out_.good();
    return number;
}

}  // namespace vekselgrad
