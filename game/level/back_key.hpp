#pragma once
// The Back key of a phone, and Esc on a desktop or in a browser. In a level it pauses the running
// level and resumes the paused one. Anywhere else it closes the page or dialog on top, by
// pressing its own "Back" or "No" button as a tap would (the top-most one on screen, in drawing
// order), and on the menu's main page, with nothing else open, it asks the exit question with
// the page's "Exit" button. In Santa's walking round it presses the round's "Menu" button.
namespace jc {

// Acts on the scene now loaded; false when nothing on screen answers the key.
bool pressBackKey();

}  // namespace jc
