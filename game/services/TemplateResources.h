#pragma once
// Templates that services load by resource name ("BannerCover", "GARemoteUnitTest"). The
// content layer registers them at start-up; a name nobody registered finds nothing.
#include <string>

#include "engine/core/Scene.h"

class TemplateResources {
public:
    static void Register(const std::string& name, engine::TemplateRef tmpl);
    static engine::TemplateRef Find(const std::string& name);
};
