/*
 * Builds the ring game's scene in code: the builder registers the templates, creates the camera,
 * then creates and links the managers, the board's dots and the HUD. Templates come first because
 * Managers loads them by name. GameManager, DotManager and UIManager point at one another, so they
 * are all created before the links between them are set. The score keeper survives from one scene
 * to the next, so it is created only when none exists.
 */
#include "app/Games/Rings/RingsScene.h"

#include <array>
#include <string>

#include "app/Games/Rings/CameraController.h"
#include "app/Games/Rings/DotController.h"
#include "app/Games/Rings/DotManager.h"
#include "app/Games/Rings/GameManager.h"
#include "app/Games/Rings/RingsHud.h"
#include "app/Games/Rings/RingsSounds.h"
#include "app/Games/Rings/RingsTemplates.h"
#include "app/Games/Rings/SoundManager.h"
#include "app/Games/Rings/UIManager.h"
#include "app/Games/Shared/CoinManager.h"
#include "app/Games/Shared/ScoreManagerSG.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Rings {

namespace {

using engine::GameObject;
using engine::Vector2;

// The dot grid is laid out around this point, so moving it moves the board but not the holder,
// which has its own position.
constexpr Vector2 kBoardCentre{0, 0.8f};
constexpr Vector2 kHolderRest{0, -4.2f};
// Slightly under kDotSpacing: 2.2 - 2.05 leaves a gap of 0.15 between neighbouring sockets. A
// diameter above 2.2 would make them overlap.
constexpr float kSocketDiameter = 2.05f;

// Each dot's place on the board, by index, in steps of the dot spacing.
constexpr std::array<Vector2, 9> kDotCells = {{
    {-1, 1},
    {0, 1},
    {1, 1},
    {1, 0},
    {0, 0},
    {-1, 0},
    {-1, -1},
    {0, -1},
    {1, -1},
}};

// Copied in this order into GameManager's ringColors, so an index there picks the same entry as
// here.
const std::array<engine::Color, 8> kPalette = {{
    engine::Color::FromBytes(255, 82, 82),    // red
    engine::Color::FromBytes(64, 156, 255),   // blue
    engine::Color::FromBytes(76, 217, 100),   // green
    engine::Color::FromBytes(255, 204, 0),    // yellow
    engine::Color::FromBytes(175, 82, 222),   // purple
    engine::Color::FromBytes(255, 149, 0),    // orange
    engine::Color::FromBytes(90, 220, 230),   // cyan
    engine::Color::FromBytes(255, 105, 180),  // pink
}};

// Makes a plain coloured circle at z 0; the board's dots and the holder pad both come from here,
// so they share one size.
GameObject& Socket(const std::string& name, Vector2 at, engine::Color color) {
  GameObject& socket = *GameObject::Create(name);
  socket.GetTransform().SetPosition({at.x, at.y, 0});
  auto* renderer = socket.AddComponent<engine::SpriteRenderer>();
  renderer->SetShape(engine::SpriteShape::Circle);
  renderer->SetShapeSize({kSocketDiameter, kSocketDiameter});
  renderer->SetColor(color);
  return socket;
}

CameraController& MainCamera() {
  GameObject& object = *GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  object.GetTransform().SetPosition({0, 0, -10});
  auto* camera = object.AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(6.5f);
  camera->SetBackgroundColor({0.07f, 0.08f, 0.13f, 1});
  return *object.AddComponent<CameraController>();
}

// The result keeps the order of kDotCells, so a dot's place in DotManager's list is its index on
// the board. The middle row runs right to left, which means columns are not three apart: the left
// column is 0, 5, 6.
std::vector<engine::Ref<GameObject>> Dots() {
  std::vector<engine::Ref<GameObject>> dots;
  for (std::size_t i = 0; i < kDotCells.size(); ++i) {
    // Dot 0 is (0, 0.8) + (-1, 1) * 2.2 = (-2.2, 3), dot 4 sits on the board centre, and dot 8 is
    // at (2.2, -1.4).
    const Vector2 at = kBoardCentre + kDotCells[i] * RingsScene::kDotSpacing;
    GameObject& dot = Socket("Dot " + std::to_string(i), at, {0.14f, 0.16f, 0.24f, 1});
    dot.AddComponent<DotController>();
    dots.emplace_back(&dot);
  }
  return dots;
}

void Managers(CameraController& camera) {
  // On a second visit to the scene the keeper from the first is still alive and is reused; another
  // one would destroy its own object in Awake.
  if (!Shared::ScoreManagerSG::Instance()) {
    GameObject::Create("ScoreManagerSG")->AddComponent<Shared::ScoreManagerSG>();
  }
  RingsSounds::Build(*GameObject::Create("SoundManager")->AddComponent<SoundManager>());
  GameObject::Create("CoinManager")->AddComponent<Shared::CoinManager>();

  auto* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
  auto* board = GameObject::Create("DotManager")->AddComponent<DotManager>();
  auto* ui = GameObject::Create("UIManager")->AddComponent<UIManager>();

  Socket("Holder Pad", kHolderRest, {0.11f, 0.13f, 0.2f, 1});
  // The holder is an empty object at the same spot as the pad. GameManager is given this one,
  // while the pad is only the circle drawn there.
  GameObject& holder = *GameObject::Create("Random Point");
  holder.GetTransform().SetPosition({kHolderRest.x, kHolderRest.y, 0});

  game->dotManager = board;
  game->uIManager = ui;
  game->randomPoint = &holder;
  game->bigRing = engine::Resources::LoadTemplate(RingsTemplates::kBigRing);
  game->normalRing = engine::Resources::LoadTemplate(RingsTemplates::kNormalRing);
  game->smallRing = engine::Resources::LoadTemplate(RingsTemplates::kSmallRing);
  game->ringExplode = engine::Resources::LoadTemplate(RingsTemplates::kRingExplode);
  game->comboExplode = engine::Resources::LoadTemplate(RingsTemplates::kComboExplode);
  game->line = engine::Resources::LoadTemplate(RingsTemplates::kLine);
  game->ringColors.assign(kPalette.begin(), kPalette.end());

  board->dots = Dots();
  board->cameraControler = &camera;
  board->gameManager = game;
  board->uIManager = ui;
  // The same clip object that each ring template adds to its Animation, so the board's timing and
  // the ring's shrink cannot drift apart.
  board->bigRingScale = RingsTemplates::BigRingScale();
  board->comboText = RingsTemplates::ComboText();

  ui->gameManager = game;
  RingsHud::Build(*ui);
}

}  // namespace

engine::SceneBuilder RingsScene::Builder() {
  return [](engine::Scene&) {
    RingsTemplates::Register();
    // MainCamera runs before the body of Managers, since it is the argument, so the camera
    // controller exists when the board is linked to it.
    Managers(MainCamera());
  };
}

}  // namespace Games::Rings
