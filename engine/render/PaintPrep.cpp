#include "engine/render/PaintPrep.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"

namespace engine {

namespace {
std::vector<PaintPrep*>& Registry() {
    static std::vector<PaintPrep*> all;
    return all;
}
}  // namespace

PaintPrep::PaintPrep() : runtime_(Runtime::TryCurrent()) {
    Registry().push_back(this);
}

PaintPrep::~PaintPrep() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void PrepareForPaint(const Runtime& runtime) {
    // By index: a preparation may create another, which waits for the next paint.
    const std::vector<PaintPrep*>& all = Registry();
    for (size_t i = 0, n = all.size(); i < n && i < all.size(); ++i) {
        PaintPrep* p = all[i];
        if (p->runtime_ != &runtime || !p->isActiveAndEnabled()) continue;
        SafeCall("BeforePaint", [p] { p->BeforePaint(); });
    }
}

}  // namespace engine
