#pragma once

// Device: the software RGB device, the picture it renders into and how.
//   RgbDeviceKind                "IID_IDirect3DRGBDevice", the only kind the root makes
//   showsAtDepth                 whether the pictures show unchanged on a display of
//                                that many bits per pixel: 24 and 32 (8 bits a colour)
//   width, height, image         the 32-bit picture (0xFFRRGGBB, see Image), a pending clear applied
//   quality, setQuality          shading, lighting and fill bits (see Quality.h; 137 Gouraud)
//   textureQuality, setTextureQuality   0 nearest, 1 bilinear (see Quality.h)
//   dither, shades, renderMode, bufferCount   kept and handed on, not used in drawing
//   threadCount, setThreadCount  worker threads of the rasterizer (0: one per core)
//   update                       presents the picture: calls the present handler
//   setPresentHandler            what update calls (the window paints the picture)
//   frameBuffer, pipeline        for the viewports that draw on it

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/rm/core/Image.h"
#include "platform/rm/core/Object.h"
#include "platform/rm/Quality.h"

namespace rm {

namespace raster {
struct FrameBuffer;
class Pipeline;
}  // namespace raster

inline constexpr const char* RgbDeviceKind = "IID_IDirect3DRGBDevice";

inline constexpr bool showsAtDepth(int bitsPerPixel) { return bitsPerPixel == 24 || bitsPerPixel == 32; }

class Device : public Object {
public:
    // err::InvalidArgument when a side is not positive.
    Device(int width, int height);
    ~Device() override;

    int width() const;
    int height() const;
    const Image& image() const;

    std::uint32_t quality() const { return quality_; }
    void setQuality(std::uint32_t quality) { quality_ = quality; }
    int textureQuality() const { return textureQuality_; }
    void setTextureQuality(int quality) { textureQuality_ = quality; }
    bool dither() const { return dither_; }
    void setDither(bool dither) { dither_ = dither; }
    int shades() const { return shades_; }
    void setShades(int shades) { shades_ = shades; }
    std::uint32_t renderMode() const { return renderMode_; }
    void setRenderMode(std::uint32_t mode) { renderMode_ = mode; }
    int bufferCount() const { return bufferCount_; }
    void setBufferCount(int count) { bufferCount_ = count; }

    int threadCount() const;
    void setThreadCount(int count);

    void update();
    void setPresentHandler(std::function<void(const Image&)> handler) { present_ = std::move(handler); }

    raster::FrameBuffer& frameBuffer() { return *frameBuffer_; }
    raster::Pipeline& pipeline() { return *pipeline_; }

private:
    std::unique_ptr<raster::FrameBuffer> frameBuffer_;
    std::unique_ptr<raster::Pipeline> pipeline_;
    std::uint32_t quality_ = quality::Gouraud;
    int textureQuality_ = texture_quality::Nearest;
    bool dither_ = true;
    int shades_ = 32;
    std::uint32_t renderMode_ = 0;
    int bufferCount_ = 1;
    std::function<void(const Image&)> present_;
};

}  // namespace rm
