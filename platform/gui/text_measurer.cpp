/*
 * Keeps the installed measurer as a non-owning pointer at file scope; installing one returns the
 * previous measurer.
 */
#include "platform/gui/text_measurer.h"

#include <utility>

namespace tavorin {
namespace {

TextMeasurer* current_measurer = nullptr;

}  // namespace

TextMeasurer* CurrentTextMeasurer() { return current_measurer; }

TextMeasurer* SetTextMeasurer(TextMeasurer* measurer) { return std::exchange(current_measurer, measurer); }

}  // namespace tavorin
