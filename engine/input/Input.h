#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

// Keys the game and its tools look at. Escape doubles as the device's back key.
enum class Key : std::uint8_t {
    None, Escape, Space, Return, Tab, Backspace, Up, Down, Left, Right,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
std::string_view KeyName(Key key);
Key KeyFromName(std::string_view name);  // Key::None when unknown

// What the input devices report for one frame: the first finger (or the left mouse button) and keys.
struct InputSnapshot {
    bool pointerHeld = false;
    glm::vec2 pointerPosition{0.0f};  // pixels, origin at the bottom left
    std::array<bool, static_cast<std::size_t>(Key::Count)> keysHeld{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keysPressed{};  // went down during the frame
    bool quitRequested = false;
};

// A source of input: the window, a script, or a bot. Called once at the start of every frame.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Poll(std::int64_t frame, InputSnapshot& snapshot) = 0;
};

// The pointer and keys as game code reads them. Only the first finger counts.
class Input {
public:
    bool GetMouseButton(int button = 0) const { return button == 0 && _now.pointerHeld; }
    bool GetMouseButtonDown(int button = 0) const { return button == 0 && _now.pointerHeld && !_wasHeld; }
    bool GetMouseButtonUp(int button = 0) const { return button == 0 && !_now.pointerHeld && _wasHeld; }
    glm::vec2 mousePosition() const { return _now.pointerPosition; }
    bool GetKey(Key key) const { return _now.keysHeld[Index(key)]; }
    bool GetKeyDown(Key key) const { return _now.keysPressed[Index(key)]; }
    bool quitRequested() const { return _now.quitRequested; }

    bool multiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool on) { _multiTouch = on; }

    // Engine side.
    void SetBackend(InputBackend* backend) { _backend = backend; }
    InputBackend* backend() const { return _backend; }
    void BeginFrame(std::int64_t frame);

private:
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    InputBackend* _backend = nullptr;
    InputSnapshot _now;
    bool _wasHeld = false;
    bool _multiTouch = true;
};

}  // namespace engine
