#pragma once

namespace init {

// The windows name the fonts 宋体, 黑体 and Arial; map them once to the
// installed CJK font and the metric-compatible sans.
void substituteFonts();

} // namespace init
