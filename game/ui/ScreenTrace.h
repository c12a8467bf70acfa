#pragma once

#include <string>

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

// What the screens add to the event trace, so that a recorded run shows what the player saw and did:
//   {"event":"Pointer.Click","args":["StartGameButton",540,620]}   a control clicked by the finger
//   {"event":"Label.Text","args":["StageResultLabel","COMPLETE"]}  a label's new text
// Nothing is written while the trace is off.
namespace ScreenTrace {

// Called from a control's click handler: writes the line only when the click came from the pointer
// (released this frame over the control), not from a key or from code.
void Click(const engine::Button& button);

// Sets the text and writes the line.
void SetText(engine::TextLabel& label, std::string text);

}  // namespace ScreenTrace
