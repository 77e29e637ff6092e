#pragma once

namespace labelprog {

// The Windows font names a format may carry (宋体, 黑体, Arial) drawn with the
// installed CJK and metric-compatible fonts.
void installFontSubstitutes();

} // namespace labelprog
