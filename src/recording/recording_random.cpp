#include "recording/recording_random.h"

#include <locale.h>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace vekselgrad {
namespace {

// Puts this thread in the C locale while it lives: the desktop program sets the process locale,
// which printf and strtof follow, and the driver's file has a full stop as the point.
class InCLocale {
  public:
    InCLocale() : previous_(uselocale(cLocale())) {}
    InCLocale(const InCLocale&) = delete;
    InCLocale& operator=(const InCLocale&) = delete;
    ~InCLocale() { uselocale(previous_); }

  private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};

// A single-precision number in [0, 1) has at most 149 decimal places.
constexpr int mostPlaces = 149;

}  // namespace

std::string randomNumberText(float number) {
    const InCLocale c;
    std::array<char, mostPlaces + 8> text{};
    for (int places = 1; places <= mostPlaces; ++places) {
        std::snprintf(text.data(), text.size(), "%.*f", places, double(number));
        if (std::strtof(text.data(), nullptr) == number) {
            break;
        }
    }
    std::string written(text.data());
    while (written.size() > 1 && written.back() == '0' && written.find('.') != std::string::npos) {
        written.pop_back();
    }
    if (!written.empty() && written.back() == '.') {
        written.pop_back();
    }
    return written;
}

float RecordingRandom::next() {
    const float number = drawn_.next();
    out_ << randomNumberText(number) << '\n';
    out_.flush();
    intact_ = intact_ && out_.good();
    return number;
}

}  // namespace vekselgrad
