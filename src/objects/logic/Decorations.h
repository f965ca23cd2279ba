#pragma once

#include "objects/logic/RotationTool.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

struct DecoDirectionData;

/// A sign that its handle turns by eighths.
class DecoDirection : public Decoration, public IRestorable {
public:
    explicit DecoDirection(Ptr<DecoDirectionData> data);

    void RestoreToEdit() override { _tool.Show(true, true); }
    void RestoreToPlay() override {}

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override { _tool.Show(true, IsLocated()); }
    void EnterPlayState() override { _tool.Show(false, false); }

private:
    void UpdateDirection() const;
    void OnTap();

    RotationTool _tool;
};

/// A light that pulses with the music.
class Twinkle : public Decoration {
public:
    using Decoration::Decoration;

protected:
    void ContentUpdated() override;
};

} // namespace Script
