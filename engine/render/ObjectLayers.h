#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace sa {

// Names of the 32 object layers (GameObject::layer), which cameras cull by and physics filters by.
class ObjectLayers {
  public:
    static constexpr int kCount = 32;
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // The mask bit of a layer; 0 for a layer out of range.
    static uint32_t Bit(int layer) {
        return layer >= 0 && layer < kCount ? (uint32_t{1} << static_cast<unsigned>(layer)) : 0u;
    }
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
};

}  // namespace sa
