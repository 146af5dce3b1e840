// The frame order, written once. Every frame runs, in this order:
//   1. advance time (Time::*; deltaTime = step × timeScale)
//   2. input snapshot                          Phase::Input
//   3. UI events (clicks, text edits)          Phase::UiEvents
//   4. outside-service callbacks (SDK stand-ins) Phase::Services
//   5. Start of components created on an earlier frame
//   6. Update, in creation order
//   7. routines, then delayed calls, that are due
//   8. trigger contacts                        Phase::Triggers
//   9. animators (clip events)                 Phase::Animators
//  10. tweens (and their completions)
//  11. LateUpdate, in creation order
//  12. render                                  Phase::Render
//  13. end of frame: free destroyed objects, apply a pending scene load
// Walks over lists tolerate callbacks that create or destroy objects: new components join the
// next frame, destroyed ones are skipped and freed only in step 13. Steps 1-12 run under the
// object store's walk guard, so a free or an immediate scene load asked there waits for step 13.
#include "engine/core/ObjectStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneDirector.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void Runtime::Frame(float unscaledDelta) {
    if (!(unscaledDelta >= 0)) unscaledDelta = 0;  // also catches NaN
    Time::frameCount += 1;
    Time::unscaledDeltaTime = unscaledDelta;
    Time::unscaledTime += unscaledDelta;
    Time::realtimeSinceStartup += unscaledDelta;
    float scale = Time::timeScale >= 0 ? Time::timeScale : 0;
    Time::deltaTime = unscaledDelta * scale;
    Time::time += Time::deltaTime;

    {
        ObjectStore::WalkGuard inFrame(*objects_);
        Input::BeginFrame();
        RunSystems(Phase::Input);
        RunSystems(Phase::UiEvents);
        RunSystems(Phase::Services);
        objects_->RunStarts();
        objects_->RunUpdates(false);
        scheduler_->RunDue(*objects_);
        RunSystems(Phase::Triggers);
        RunSystems(Phase::Animators);
        tweens_->Update(Time::deltaTime, Time::unscaledDeltaTime);
        objects_->RunUpdates(true);
        RunSystems(Phase::Render);
    }
    objects_->FreeDestroyed();
    scenes_->ApplyPending();
}

}  // namespace engine
