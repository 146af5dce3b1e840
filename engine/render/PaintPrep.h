#pragma once
// A component whose work matters only to what is drawn, such as a figure's pose: the world
// painter runs every active one just before it reads the world, so a run that draws nothing (a
// headless match, the bot) never does that work, and a frame that is drawn always shows it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Listed.h"

namespace engine {

class Runtime;

class PaintPrep : public Component {
public:
    PaintPrep();
    ~PaintPrep() override;

    virtual void BeforePaint() = 0;

private:
    friend void PrepareForPaint(const Runtime& runtime);
    Listed<PaintPrep> listed_;
};

// Runs BeforePaint on the runtime's active, enabled paint preparations, in creation order, each
// through the exception boundary. The world painter calls it; so may a test that reads a pose.
void PrepareForPaint(const Runtime& runtime);

}  // namespace engine
