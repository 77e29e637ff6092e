#pragma once

namespace desktop {

// The windows and tag formats name Windows fonts (宋体, 黑体, Arial, ...);
// map them once, for the program and the label program alike, to the
// installed CJK font and the metric-compatible Liberation fonts.
void substituteFonts();

} // namespace desktop
