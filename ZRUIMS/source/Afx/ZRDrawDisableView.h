// ZRDrawDisableView: a dark veil over the views in which the running tool does not work.
#pragma once

#include "ZRAnimationFadeInOut.h"
#include "ZRDrawBase.h"

// The input tool base sets its view flags to the views it does not allow and fades it in.
class ZRUIMS_API ZRDrawDisableView : public ZRDrawBase, public ZRAnimationFadeInOut
{
public:
    ZRDrawDisableView();
    ZRDrawDisableView(const ZRDrawDisableView&) = default;
    ZRDrawDisableView& operator=(const ZRDrawDisableView&) = default;
    ~ZRDrawDisableView() override;

    // The whole viewport in black at 0.2 times the fade alpha.
    void Draw(ZRViewInfo* vi) override;
};
