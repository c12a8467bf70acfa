#pragma once

// The physics layers of the engraving: the gem canvases (met by the tools' working volumes on the
// Default layer, so the engraver counts as working on a tooth) and the placed gems (met by nothing:
// only the engraver's rays look for them).
struct EngravingLayers {
    static constexpr const char* kCanvasLayerName = "Canvas_Engraving";
    static constexpr const char* kGemsLayerName = "Engraving";
    static int CanvasLayer();
    static int GemsLayer();
};
