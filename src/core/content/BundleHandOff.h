#pragma once

namespace BundleUtil {

// The bundle-loading screen's controller, which takes over once every listed bundle is loaded: a returning user
// goes on to start, a new one to the first-run steps. The controller sits on the object "CanvasPanel".
class BundleHandOff {
public:
    virtual ~BundleHandOff() = default;
    virtual void OnClickStart() = 0;
    virtual void OnClickInit() = 0;
};

}  // namespace BundleUtil
