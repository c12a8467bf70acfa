#pragma once

#include "engine/core/EnumNames.h"
#include "engine/input/Input.h"

// Key names for the trace (an event that carries a key writes its name), the same names KeyName gives.
// They belong next to Key itself; until the input module lists them, they are listed here.
template <>
struct engine::EnumNames<engine::Key> {
    using K = engine::Key;
    static constexpr std::pair<K, std::string_view> values[] = {
        {K::None, "None"},     {K::Escape, "Escape"}, {K::Space, "Space"},
        {K::Return, "Return"}, {K::Tab, "Tab"},       {K::Backspace, "Backspace"},
        {K::Up, "Up"},         {K::Down, "Down"},     {K::Left, "Left"},
        {K::Right, "Right"},   {K::A, "A"},           {K::B, "B"},
        {K::C, "C"},           {K::D, "D"},           {K::E, "E"},
        {K::F, "F"},           {K::G, "G"},           {K::H, "H"},
        {K::I, "I"},           {K::J, "J"},           {K::K, "K"},
        {K::L, "L"},           {K::M, "M"},           {K::N, "N"},
        {K::O, "O"},           {K::P, "P"},           {K::Q, "Q"},
        {K::R, "R"},           {K::S, "S"},           {K::T, "T"},
        {K::U, "U"},           {K::V, "V"},           {K::W, "W"},
        {K::X, "X"},           {K::Y, "Y"},           {K::Z, "Z"},
        {K::Num0, "0"},        {K::Num1, "1"},        {K::Num2, "2"},
        {K::Num3, "3"},        {K::Num4, "4"},        {K::Num5, "5"},
        {K::Num6, "6"},        {K::Num7, "7"},        {K::Num8, "8"},
        {K::Num9, "9"},        {K::F1, "F1"},         {K::F2, "F2"},
        {K::F3, "F3"},         {K::F4, "F4"},         {K::F5, "F5"},
        {K::F6, "F6"},         {K::F7, "F7"},         {K::F8, "F8"},
        {K::F9, "F9"},         {K::F10, "F10"},       {K::F11, "F11"},
        {K::F12, "F12"}};
    static_assert(std::size(values) == static_cast<std::size_t>(K::Count));
};
