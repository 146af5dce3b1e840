#include "engine/render/PaintPrep.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"

namespace engine {

PaintPrep::PaintPrep() : listed_(this, Runtime::TryCurrent()) {}

PaintPrep::~PaintPrep() = default;

void PrepareForPaint(const Runtime& runtime) {
    // By index: a preparation may create another, which waits for the next paint.
    const std::vector<PaintPrep*>& all = Listed<PaintPrep>::All();
    for (size_t i = 0, n = all.size(); i < n && i < all.size(); ++i) {
        PaintPrep* p = all[i];
        if (p->listed_.runtime() != &runtime || !p->isActiveAndEnabled()) continue;
        SafeCall("BeforePaint", [p] { p->BeforePaint(); });
    }
}

}  // namespace engine
