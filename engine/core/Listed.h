#pragma once
// The live objects of one class, in creation order, each with the runtime it was made in: a
// system that visits that class every frame walks this list instead of the scene. The class
// holds a Listed<Self> member made with `this`; it joins the list with the object and leaves it
// when the object is freed.
#include <algorithm>
#include <vector>

namespace engine {

class Runtime;

template <class T>
class Listed {
public:
    Listed(T* owner, Runtime* runtime) : owner_(owner), runtime_(runtime) {
        All().push_back(owner);
    }
    ~Listed() {
        auto& all = All();
        all.erase(std::remove(all.begin(), all.end(), owner_), all.end());
    }
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

    Runtime* runtime() const { return runtime_; }
    static std::vector<T*>& All() {
        static std::vector<T*> all;
        return all;
    }

private:
    T* owner_;
    Runtime* runtime_;
};

}  // namespace engine
