/*
 * Builds the level editor: a grid of cells, two palette columns and a row of buttons, all wired to
 * one GeneratorLevelMap. The map's object is kept inactive while the cells, palette, entry
 * template, text fields and column parents are assigned to it, and is switched on as the last
 * step, so it wakes with its references in place. The buttons reach the map through a handle and a
 * member function pointer. How cells are filled and levels saved or loaded is left to the map.
 */
#include "content/tools/LevelEditorScene.h"

#include <string>

#include "content/art/ArtLibrary.h"
#include "content/overlays/OverlayWidgets.h"
#include "content/tools/ColumnLayout.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CharacterRange.h"
#include "game/tools/GenerateData.h"
#include "game/tools/GenerateSelectField.h"
#include "game/tools/GeneratorBlock.h"
#include "game/tools/GeneratorLevelMap.h"
#include "game/tools/JsonFileStore.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using namespace content::overlays;
using namespace Vex::Level::Generator;

constexpr int kRows = 7;
constexpr int kColumns = 5;
constexpr float kCell = 124.0f;
// From one cell's edge to the same edge of the next: 132 against a cell of 124 leaves a gap of 8.
constexpr float kCellStep = 132.0f;
constexpr glm::vec2 kGridOrigin{40.0f, -170.0f};  // top-left corner, from the canvas's top-left
constexpr glm::vec2 kEntrySize{170.0f, 100.0f};
constexpr int kMaxUnitLevel = 8;

const Color kInk(0.12f, 0.13f, 0.18f);
const Color kCellColor(0.9f, 0.92f, 0.95f);
const Color kEntryColor(0.8f, 0.86f, 0.95f);
const Color kButtonColor(0.2f, 0.45f, 0.8f);

// Makes the template on the first call and returns the same one afterwards. The body works on the
// root of an entry and hands the entry's component its button, picture, text and frame.
engine::TemplateRef SelectFieldTemplate() {
    static engine::TemplateRef tmpl =
        engine::MakeTemplate("GenerateSelectField", [](GameObject& root) {
            // The root may come with a RectTransform or without one, so one is added just when it
            // is missing.
            auto* rt = root.GetComponent<engine::RectTransform>();
            if (!rt) rt = &root.AddComponent<engine::RectTransform>();
            rt->sizeDelta = kEntrySize;
            auto& face = root.AddComponent<engine::Image>();
            face.color = kEntryColor;
            face.sprite = art::ArtLibrary::Panel(int(kEntrySize.x), int(kEntrySize.y), 20);
            auto& field = root.AddComponent<GenerateSelectField>();
            field.btnSelect = &root.AddComponent<engine::Button>();
            auto& avatar = Box("Avatar", root, {0, 0.5f}, {4, 0}, {56, 56}, Color::White());
            // The picture lies over the entry's button, so it must not catch the press itself.
            avatar.raycastTarget = false;
            field.imgAvatar = &avatar;
            engine::Text& info =
                LabelBox("Info", root, {1, 0.5f}, {-4, 0}, {106, 90}, "", 22, kInk, true);
            info.bestFit = true;
            info.minSize = 12;
            info.maxSize = 22;
            field.txtInfo = &info;
            // The frame: a tint over the whole entry while it is the selected one.
            auto& frame = Box("SelectBox", root, {0.5f, 0.5f}, {0, 0}, kEntrySize + glm::vec2(8),
                              Color(1.0f, 0.8f, 0.15f, 0.45f));
            frame.sprite = art::ArtLibrary::Panel(int(kEntrySize.x) + 8, int(kEntrySize.y) + 8, 22);
            frame.raycastTarget = false;
            // Hidden at first; the component gets the object itself so that it can show and hide
            // the frame.
            frame.gameObject().SetActive(false);
            field.gobjSelectBox = &frame.gameObject();
        });
    return tmpl;
}

GeneratorBlock& MakeCell(GameObject& canvas, int row, int column) {
    // Rows run downwards while y grows upwards, hence the minus: row 2, column 3 lands at x 40 +
    // 396 = 436 and y -170 - 264 = -434.
    glm::vec2 at = kGridOrigin + glm::vec2(column * kCellStep, -row * kCellStep);
    engine::Image& face = Box(engine::Format("Cell_{0}_{1}", row, column), canvas, {0, 1}, at,
                              {kCell, kCell}, kCellColor);
    face.sprite = art::ArtLibrary::Panel(int(kCell), int(kCell), 18);
    GameObject& go = face.gameObject();
    auto& block = go.AddComponent<GeneratorBlock>();
    auto& avatar = Box("Avatar", go, {0.5f, 1}, {0, -8}, {76, 76}, Color::White());
    avatar.raycastTarget = false;
    // Off at first: an image with no sprite draws as a plain rectangle, which would be a white
    // square in an empty cell.
    avatar.SetEnabled(false);
    block.imgAvatar = &avatar;
    block.txtInfo = &LabelBox("Info", go, {0.5f, 0}, {0, 4}, {kCell, 36}, "", 20, kInk, true);
    return block;
}

GameObject& Column(GameObject& canvas, const std::string& name, float x, const std::string& title) {
    LabelBox(name + "Title", canvas, {0, 1}, {x, -120}, {kEntrySize.x, 44}, title, 30, kInk, true);
    // Starts level with the grid and is seven cell steps, 924, high. Eight entries of 100 with
    // gaps of 10 need 870, so a palette column fits.
    GameObject& column =
        Place(name, canvas, {0, 1}, {x, -170}, {kEntrySize.x, kRows * kCellStep}).gameObject();
    column.AddComponent<tools::ColumnLayout>().spacing = 10.0f;
    return column;
}

template <class Fn>
engine::Button& EditorButton(const std::string& name, GameObject& canvas, glm::vec2 at,
                             const std::string& label, GeneratorLevelMap& map, Fn fn) {
    // The handle gives null once the map is destroyed, so a late click does nothing.
    engine::Handle<GeneratorLevelMap> target(&map);
    engine::Button& button = MakeButton(
        name, canvas, {0, 0}, at, {300, 120}, kButtonColor, label,
        [target, fn] {
            if (auto* m = target.get()) (m->*fn)();
        },
        map);
    button.GetComponent<engine::Image>()->sprite = art::ArtLibrary::Panel(300, 120, 30);
    return button;
}

}  // namespace

namespace tools {

std::shared_ptr<const GenerateData> LevelEditorPalette() {
    auto data = std::make_shared<GenerateData>();
    const engine::SpriteRef sword = art::ArtLibrary::Sprite("Sword");
    const engine::SpriteRef bow = art::ArtLibrary::Sprite("Bow");
    for (CharacterRange kind : {CharacterRange::Short, CharacterRange::Long})
        for (int level = 1; level <= kMaxUnitLevel; ++level)
            data->lstSelectionData.push_back({GenerateModel{0, 0, level, int(kind)},
                                              kind == CharacterRange::Short ? sword : bow});
    return data;
}

}  // namespace tools

void BuildLevelEditorScene() {
    engine::RenderSettings::backgroundColor = Color(0.75f, 0.8f, 0.88f);
    GameObject& canvas = engine::ui::CreateElement("Canvas");
    canvas.AddComponent<engine::Canvas>();
    Box("Background", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color(0.75f, 0.8f, 0.88f))
        .raycastTarget = false;
    LabelBox("Title", canvas, {0.5f, 1}, {0, -40}, {1000, 80}, "Level Editor", 56, kInk, true);

    GameObject& editor = GameObject::Create("GeneratorLevelMap");
    editor.SetActive(false);
    auto& map = editor.AddComponent<GeneratorLevelMap>();
    map.maxRow = kRows;
    map.maxColumn = kColumns;
    // Row by row, so cell (r, c) is entry r * 5 + c of the list: row 2, column 3 is entry 13.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) map.lstBlock.push_back(&MakeCell(canvas, r, c));
    map.generateData = tools::LevelEditorPalette();
    map.selectFieldPrefab = SelectFieldTemplate();
    // 40 + 5 * 132 + 20 = 720 for the near column; the far one starts at 720 + 170 + 10 = 900 and
    // ends at 1070, just inside the 1080 background.
    const float paletteX = kGridOrigin.x + kColumns * kCellStep + 20.0f;
    map.tsfShortSelectFieldParent = &Column(canvas, "ShortColumn", paletteX, "Near").transform();
    map.tsfLongSelectFieldParent =
        &Column(canvas, "LongColumn", paletteX + kEntrySize.x + 10.0f, "Far").transform();

    // The level to save or load.
    LabelBox("LevelLabel", canvas, {0, 0}, {40, 620}, {220, 100}, "Level", 44, kInk, true);
    engine::Image& fieldFace =
        Box("LevelField", canvas, {0, 0}, {280, 620}, {420, 100}, Color::White());
    fieldFace.sprite = art::ArtLibrary::Panel(420, 100, 24);
    auto& field = fieldFace.gameObject().AddComponent<engine::InputField>();
    // The store's own limit on names, so a longer one cannot be typed.
    field.characterLimit = int(JsonFileStore::kMaxNameLength);
    field.textComponent = &Label(fieldFace.gameObject(), "", 44, kInk);
    engine::Text& hint =
        Label(fieldFace.gameObject(), "number or name", 36, Color(0.5f, 0.52f, 0.58f));
    hint.gameObject().SetName("Placeholder");
    field.placeholder = &hint;
    map.inputLevelName = &field;

    // Three buttons 300 wide at 40, 390 and 740 leave gaps of 50 and end at 1040, a margin of 40
    // on the right as on the left.
    EditorButton("RemoveButton", canvas, {40, 420}, "Remove", map, &GeneratorLevelMap::Remove);
    map.txtRemoveStatus =
        &LabelBox("RemoveStatus", canvas, {0, 0}, {40, 360}, {300, 50}, "OFF", 36, kInk, true);
    EditorButton("SaveButton", canvas, {390, 420}, "Save", map, &GeneratorLevelMap::Save);
    EditorButton("LoadButton", canvas, {740, 420}, "Load", map, &GeneratorLevelMap::Load);
    map.txtFileStatus =
        &LabelBox("FileStatus", canvas, {0.5f, 0}, {0, 220}, {1000, 60}, "", 36, kInk);
    LabelBox("Help", canvas, {0.5f, 0}, {0, 120}, {1000, 60},
             "Pick a unit, then click cells. Remove ON empties cells.", 30, kInk);
    editor.SetActive(true);
}

// Stores the builder under the scene's name; the objects are made when that scene is loaded.
void RegisterLevelEditorScene(engine::Runtime& runtime) {
    runtime.RegisterScene(kLevelEditorScene, BuildLevelEditorScene);
}

}  // namespace content
