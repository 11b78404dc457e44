#pragma once

// The mark around the control that has the keyboard focus, the same in every
// window: two bands of two pixels each (scaled with the screen), white
// outside and black inside, so that one of them stands out against any
// colour (black and white differ 21:1; against any background one of them
// differs at least 4.5:1). It shows from the moment a window or dialog opens,
// not only after the first key, since a child who plays by keys must see
// where the keys will act before pressing one.

namespace zorbly {

// Makes the program's style draw that mark; once, before the first window.
void useFocusMark();

// Width of each band, in device-independent pixels.
inline constexpr int kFocusBand = 2;

}  // namespace zorbly
