#pragma once

#include <memory>
#include <string>

#include "engine/gfx/Picture.h"

namespace engine {

// A vector drawing, rasterised afresh at each size that it is shown at.
class SvgPicture final : public Picture {
public:
    // Null, with the reason in `error`, when the bytes are no drawing that can be shown.
    static std::shared_ptr<SvgPicture> parse(const std::string& bytes, std::string& error);
    ~SvgPicture() override;

    // Its own size, in pixels at 96 to the inch.
    Vec2 size() const;
    // Stretched to fill the requested pixels. Throws when the drawing fails.
    SharedBitmap rasterise(const RasterRequest& request) const override;

private:
    struct Document;
    explicit SvgPicture(std::unique_ptr<Document> document);

    std::unique_ptr<Document> _document;
};

}  // namespace engine
