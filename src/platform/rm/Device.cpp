/*
 * Ties a frame buffer to the pipeline that draws into it: image() settles the pipeline on the
 * buffer before handing out the colour picture, and update() passes that same picture to the
 * present handler.
 */
#include "platform/rm/Device.h"

#include "platform/rm/core/Errors.h"
#include "platform/rm/raster/FrameBuffer.h"
#include "platform/rm/raster/Pipeline.h"

namespace rm {

Device::Device(int width, int height) {
    if (width <= 0 || height <= 0) throw vb::RuntimeError(err::InvalidArgument, "a device needs a positive size");
    frameBuffer_ = std::make_unique<raster::FrameBuffer>();
    frameBuffer_->resize(width, height);
    pipeline_ = std::make_unique<raster::Pipeline>(0);
}

// Defined here, where the types that the unique_ptr members delete are complete.
Device::~Device() = default;

int Device::width() const { return frameBuffer_->width(); }
int Device::height() const { return frameBuffer_->height(); }
const Image& Device::image() const {
    pipeline_->settle(*frameBuffer_);
    return frameBuffer_->color;
}

int Device::threadCount() const { return pipeline_->threadCount(); }
void Device::setThreadCount(int count) { pipeline_->setThreadCount(count); }

void Device::update() {
    // Without a handler the picture is not settled either.
    if (present_) present_(image());
}

}  // namespace rm
