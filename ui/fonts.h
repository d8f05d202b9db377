#pragma once

// Makes the font families the windows and reports ask for resolve to
// installed look-alikes, and gives the application a proportional default
// font: a minimal system's fontconfig may map an unknown family, and even its
// own default, to a monospace font. The application object calls it before
// any window is made; window tests on a plain QApplication call it too.
void SetUpFonts();
