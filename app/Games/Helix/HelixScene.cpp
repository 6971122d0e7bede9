/*
 * Assembles the game's scene in code: materials, templates, sounds, camera, tower, screen layer,
 * effects and balls. The builder makes one Palette and passes it down, so meshes, templates and
 * the colour schemes share the same material objects and a recolour reaches all their users. The
 * helpers create objects and store pointers to them in the fields of the game's components. Their
 * order matters: the screen layer binds to the tower, and the balls take pointers from the screen
 * layer, the sounds and the fail effect.
 */
#include "app/Games/Helix/HelixScene.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/Games/Helix/Base.h"
#include "app/Games/Helix/HelixBalls.h"
#include "app/Games/Helix/HelixHud.h"
#include "app/Games/Helix/HelixNames.h"
#include "app/Games/Helix/HelixSprites.h"
#include "app/Games/Helix/HelixTemplates.h"
#include "app/Games/Helix/MainCamera.h"
#include "app/Games/Helix/PlayAnimation.h"
#include "app/Games/Helix/PositionConstraint.h"
#include "app/Games/Helix/RandomBackgroundScript.h"
#include "app/Games/Helix/UI.h"
#include "app/Games/Helix/colorSchemen.h"
#include "app/Games/Helix/mc.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Games::Helix {

namespace {

using engine::Color;
using engine::GameObject;
using MaterialRef = std::shared_ptr<engine::Material>;

// Shared by the camera and the balls, so both begin at the same height.
constexpr float kBallStartY = 6;
constexpr float kCameraPitch = 23;

// One row of colours, each of which goes to its own list in colorSchemen. The table's length is
// fixed by colorSchemen::kSchemes, and a row left out would be filled with default colours without
// an error.
struct Scheme {
  Color background, background2, badass, baseCylinder, ball, platform;
};

// clang-format off
const std::array<Scheme, colorSchemen::kSchemes> kSchemes = {{
    {{0.55f, 0.80f, 0.95f, 1}, {0.25f, 0.45f, 0.75f, 1}, {0.95f, 0.25f, 0.30f, 1}, {0.95f, 0.95f, 0.90f, 1}, {1.00f, 0.45f, 0.20f, 1}, {0.20f, 0.60f, 0.90f, 1}},
    {{0.98f, 0.85f, 0.60f, 1}, {0.90f, 0.50f, 0.40f, 1}, {0.20f, 0.20f, 0.25f, 1}, {1.00f, 1.00f, 1.00f, 1}, {0.90f, 0.20f, 0.50f, 1}, {0.30f, 0.75f, 0.50f, 1}},
    {{0.70f, 0.60f, 0.95f, 1}, {0.35f, 0.25f, 0.60f, 1}, {1.00f, 0.80f, 0.20f, 1}, {0.90f, 0.90f, 1.00f, 1}, {0.20f, 0.90f, 0.70f, 1}, {0.55f, 0.35f, 0.85f, 1}},
    {{0.60f, 0.95f, 0.80f, 1}, {0.20f, 0.55f, 0.50f, 1}, {0.90f, 0.20f, 0.20f, 1}, {1.00f, 0.95f, 0.85f, 1}, {1.00f, 0.80f, 0.10f, 1}, {0.15f, 0.45f, 0.45f, 1}},
    {{0.95f, 0.70f, 0.80f, 1}, {0.60f, 0.30f, 0.50f, 1}, {0.25f, 0.10f, 0.30f, 1}, {1.00f, 1.00f, 1.00f, 1}, {0.30f, 0.60f, 1.00f, 1}, {0.95f, 0.45f, 0.55f, 1}},
    {{0.30f, 0.30f, 0.40f, 1}, {0.08f, 0.08f, 0.15f, 1}, {1.00f, 0.30f, 0.20f, 1}, {0.80f, 0.80f, 0.85f, 1}, {1.00f, 1.00f, 1.00f, 1}, {0.95f, 0.60f, 0.15f, 1}},
}};
// clang-format on

// A scheme colour with its darker and lighter shades.
MaterialRef Shades(Color main, const char* name) {
  // Each shade is a blend of the main colour. A channel of 0.20 gives 0.14 for the middle shade
  // (30% towards black) and 0.52 for the light one (40% towards white).
  auto material = std::make_shared<engine::Material>(name);
  material->SetColor("_MainColor", main);
  material->SetColor("_MidColor", Color::Lerp(main, Color::Black(), 0.3f));
  material->SetColor("_SpecColor", Color::Lerp(main, Color::White(), 0.4f));
  return material;
}

MaterialRef Plain(const char* name) {
  return std::make_shared<engine::Material>(name);
}

// The initialisers create new materials for each Palette, so colours changed in one scene do not
// carry over to the next. A const Palette fixes only the pointers; the materials behind them can
// still be recoloured.
struct Palette {
  MaterialRef background = Plain("Background"), badass = Plain("Badass"),
              baseCylinder = Plain("Base Cylinder"), ball = Plain("Ball"),
              platform = Plain("Platform"), trailGlobal = Plain("Trail Global"),
              trailRef = Plain("Trail"), smashed = Plain("Smashed");
};

// Passing false keeps the child's local transform, so positions set afterwards are relative to the
// parent.
GameObject& Child(GameObject& parent, const char* name) {
  GameObject* child = GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return *child;
}

void Draw(GameObject& object, std::shared_ptr<engine::Mesh> mesh, const MaterialRef& material) {
  object.AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

// The sources belong to the scene and are only pointed to here. The audio object is their common
// parent.
struct Sounds {
  engine::AudioSource *pass, *splash, *death, *click;
  GameObject* audio;
};

engine::AudioSource& Source(GameObject& audio, const char* name,
                            std::shared_ptr<engine::AudioClip> clip) {
  auto* source = Child(audio, name).AddComponent<engine::AudioSource>();
  source->SetClip(std::move(clip));
  // Without this each source would play its clip as soon as the scene starts.
  source->SetPlayOnAwake(false);
  return *source;
}

// Made once a run: every level builds its scene afresh.
Sounds MakeSounds() {
  using engine::AudioClip;
  static const std::shared_ptr<AudioClip> pass = AudioClip::Chirp("Pass", 520, 880, 0.12f, 0.35f),
                                          splash = AudioClip::Noise("Splash", 0.12f, 0.35f, 3),
                                          death = AudioClip::Chirp("Death", 440, 70, 0.5f, 0.5f),
                                          click = AudioClip::Tone("Click", 1200, 0.05f, 0.3f);
  // The clips outlive the scene, but the sources are scene objects and have to be created for each
  // build.
  GameObject& audio = *GameObject::Create("Audio");
  // The order must follow the fields of Sounds. All four sources have the same type, so a swap
  // would compile and just play the wrong sound.
  return {&Source(audio, "Pass", pass), &Source(audio, "Splash", splash),
          &Source(audio, "Death", death), &Source(audio, "Click", click), &audio};
}

// The position is relative to the camera, so the spot keeps its place on the screen as the camera
// moves.
engine::SpriteRenderer& Spot(GameObject& camera, engine::Vector3 at, float size) {
  GameObject& spot = Child(camera, "Spot");
  spot.GetTransform().SetLocalPosition(at);
  auto* renderer = spot.AddComponent<engine::SpriteRenderer>();
  renderer->SetShape(engine::SpriteShape::Circle);
  renderer->SetShapeSize({size, size});
  return *renderer;
}

// The background layers are children of the camera and travel with it. Their depths set what
// covers what: the plain box at 400, the backdrop sprite at 390 and the spots at 380, nearest to
// the viewer. All lie well within the far plane of 2000.
GameObject& Camera(const Palette& palette, colorSchemen& schemes) {
  GameObject& object = *GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  object.GetTransform().SetPosition({0, kBallStartY, -50});
  object.GetTransform().SetEulerAngles({kCameraPitch, 0, 0});
  object.AddComponent<engine::Camera>()->SetFarClipPlane(2000);
  object.AddComponent<MainCamera>()->Yoffset = 18;
  GameObject& back = Child(object, "Background");
  back.GetTransform().SetLocalPosition({0, 0, 400});
  Draw(back, engine::Mesh::Box({700, 1000, 1}), palette.background);
  GameObject& backdrop = Child(object, "Backdrop");
  backdrop.GetTransform().SetLocalPosition({0, 60, 390});
  backdrop.GetTransform().SetLocalScale({520, 300, 1});
  backdrop.AddComponent<engine::SpriteRenderer>();
  auto* random = backdrop.AddComponent<RandomBackgroundScript>();
  for (std::string_view name : HelixSprites::kBackdrops) {
    random->Backgrounds.push_back(HelixSprites::Load(name));
  }
  // The spots go to the colour schemes as well as to the camera, which gives that component direct
  // access to their renderers.
  schemes.spot = {&Spot(object, {-90, 110, 380}, 50), &Spot(object, {100, -60, 380}, 30)};
  return object;
}

// Covers both kinds of effect. With a rate above zero it loops and emits steadily; with a rate of
// zero it gives its burst once and ends. The returned reference lets the caller adjust further
// settings, as the fail burst does with its colour.
engine::ParticleSystem& Effect(GameObject& object, int burst, float rate, float speed,
                               float lifetime, float size) {
  auto* effect = object.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = effect->Main();
  settings.burstCount = burst;
  settings.rateOverTime = rate;
  settings.startSpeed = speed;
  settings.startLifetime = lifetime;
  settings.duration = 1;
  settings.loop = rate > 0;
  settings.startSize = size;
  settings.shape = engine::EmissionShape::Sphere;
  return *effect;
}

// The trail that follows the visible ball, and the burst shown where it fails.
void Followers(Base& tower, colorSchemen& schemes) {
  GameObject& trail = *GameObject::Create("Trail");
  trail.AddComponent<PositionConstraint>();
  // At 40 particles a second living 0.35 seconds each, about 14 are alive at a time.
  Effect(trail, 0, 40, 0.2f, 0.35f, 0.6f);
  schemes.Trail = &trail;
  tower.positionConstraint = &trail;
  GameObject& fail = *GameObject::Create("Fail Particle");
  fail.AddComponent<PositionConstraint>();
  // The particles sit on a child while the constraint sits on the root, so the root can be placed
  // and switched on as a whole.
  Effect(Child(fail, "Burst"), 60, 0, 14, 0.8f, 0.45f).Main().startColor = {1, 0.3f, 0.3f, 1};
  // Kept off so that the burst does not play when the scene opens.
  fail.SetActive(false);
  tower.FailParticle = &fail;
}

// The tower stretches the column over its whole height. As one tall cylinder its long side faces
// would sort by their middles and paint over the layers; short bands sort where they are.
std::shared_ptr<engine::Mesh> ColumnMesh() {
  using engine::Vector3;
  // With these numbers the mesh has 33 rings of 24 points plus the top centre, 793 vertices in
  // all, and 32 * 24 * 2 + 24 = 1560 triangles.
  constexpr int kBands = 32, kSides = 24;
  constexpr float kRadius = 0.5f, kHeight = 2;
  std::vector<Vector3> vertices;
  for (int band = 0; band <= kBands; ++band) {
    // Runs from -1 at the lowest ring to 1 at the highest, in steps of 0.0625. The loop includes
    // kBands itself, because 32 bands need 33 rings.
    const float y = -kHeight / 2 + kHeight * static_cast<float>(band) / kBands;
    for (int side = 0; side < kSides; ++side) {
      const float angle = 2 * engine::Mathf::PI * static_cast<float>(side) / kSides;
      vertices.push_back({kRadius * std::cos(angle), y, kRadius * std::sin(angle)});
    }
  }
  vertices.push_back({0, kHeight / 2, 0});  // the centre of the top
  // Reads the vertices through a reference, so it may be used only until they are moved into the
  // mesh.
  const auto at = [&](int index) { return vertices[static_cast<std::size_t>(index)]; };
  std::vector<int> triangles;
  // Takes the corners in either order. If the normal from the cross product points against the
  // given outward direction, two corners are swapped, so all faces end up wound the same way.
  const auto face = [&](int a, int b, int c, Vector3 outward) {
    if (Vector3::Dot(Vector3::Cross(at(b) - at(a), at(c) - at(a)), outward) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  };
  for (int band = 0; band < kBands; ++band) {
    for (int side = 0; side < kSides; ++side) {
      // The remainder closes the ring: in band 0, side 23 joins vertex 23 to vertex 0. Adding
      // kSides to an index gives the point straight above it.
      const int a = band * kSides + side, b = band * kSides + (side + 1) % kSides;
      // The direction from the axis to the corner, without height, is close enough to the face
      // normal to tell outside from inside.
      const Vector3 outward{at(a).x, 0, at(a).z};
      face(a, b, b + kSides, outward);
      face(a, b + kSides, a + kSides, outward);
    }
  }
  // The centre was added last, so it has the highest index, 792, and the top ring starts at 768.
  // Both are worked out before the vertices are moved away. The underside gets no faces.
  const int centre = static_cast<int>(vertices.size()) - 1, top = kBands * kSides;
  for (int side = 0; side < kSides; ++side) {
    face(centre, top + side, top + (side + 1) % kSides, Vector3::Up());
  }
  auto mesh = std::make_shared<engine::Mesh>("Column");
  mesh->SetGeometry(std::move(vertices), std::move(triangles));
  return mesh;
}

void Column(Base& tower, const Palette& palette) {
  GameObject& column = *GameObject::Create("Main Branch");
  Draw(column, ColumnMesh(), palette.baseCylinder);
  tower.mainBranch = &column;
}

// Tabulates a rule for levels 0 to 999, with the level as the index. It takes a plain function
// pointer, so the lambdas passed in cannot capture anything.
std::vector<int> Counts(int (*count)(int level)) {
  std::vector<int> counts(1000);
  for (int level = 0; level < 1000; ++level) counts[static_cast<std::size_t>(level)] = count(level);
  return counts;
}

// The layer models come from templates, which the builder registers before calling this.
Base& Tower(const Palette& palette) {
  auto& tower = *GameObject::Create(std::string(HelixNames::kTower))->AddComponent<Base>();
  const HelixTemplates::Layers models = HelixTemplates::LayerModels();
  tower.beginModels = models.begin;
  tower.easyModels = models.easy;
  tower.midModels = models.mid;
  tower.hardModels = models.hard;
  tower.finish = models.finish;
  tower.reviveBlock = models.revive;
  // Levels 0 and 1 get 10, levels 2 to 5 get 5 and later ones 3, so the opening part shrinks as
  // the others grow.
  tower.beginCountConfig = Counts([](int level) { return level < 2 ? 10 : level < 6 ? 5 : 3; });
  // Integer division makes the count rise by one every three levels, from 5 at level 0 to its
  // limit of 9 at level 12.
  tower.easyCountConfig = Counts([](int level) { return 5 + std::min(level / 3, 4); });
  tower.midCountConfig = Counts([](int level) { return 4 + std::min(level / 4, 5); });
  // Reaches its limit of 9 last, at level 36. The four counts then add up to 3 + 9 + 9 + 9 = 30,
  // against 10 + 5 + 4 + 3 = 22 at level 0.
  tower.hardCountConfig = Counts([](int level) { return 3 + std::min(level / 6, 6); });
  Column(tower, palette);
  return tower;
}

// Gives one ball its links to the rest of the scene. Every skin gets the same labels, menus and
// sound sources, so a change of skin needs no new wiring.
void Dress(mc& ball, const HelixHud::Made& hud, const Sounds& sounds, const Palette& palette) {
  ball.startDrag = 0;
  ball.finalDrag = 0.4f;
  ball.decal = {engine::Resources::LoadTemplate(HelixTemplates::kDecal)};
  ball.mcMat = palette.smashed;
  ball.plusPopUp = engine::Resources::LoadTemplate(HelixTemplates::kPlusPopUp);
  ball.awesomePopUp = engine::Resources::LoadTemplate(HelixTemplates::kAwesomePopUp);
  ball.canvas = hud.canvas;
  ball.passAudio = sounds.pass;
  ball.splashAudio = sounds.splash;
  ball.deathAudio = sounds.death;
  // The ball's restartMenu is the fail menu, while the tower's field of the same name is given the
  // pause menu.
  ball.restartMenu = hud.failMenu;
  ball.resumeMenu = hud.pauseMenu;
  ball.winMenu = hud.winMenu;
  ball.scoreText = hud.scoreText;
  ball.best = hud.best;
  ball.newRecord = hud.newRecord;
  ball.restartPercentage = hud.restartPercentage;
  ball.levelFrom = hud.levelFrom;
  ball.levelTo = hud.levelTo;
  ball.levelText = hud.levelText;
  ball.progression = hud.progression;
}

// Creates a ball for each skin at the same starting point. An index means the same skin in both
// lists: StartBallObjects holds the instance in the scene and EndBallObjects the template it came
// from.
void Balls(Base& tower, const HelixHud::Made& hud, const Sounds& sounds, const Palette& palette,
           GameObject& camera) {
  for (int i = 0; i < kBallSkinCount; ++i) {
    const engine::ObjectTemplate* model = HelixBalls::Model(static_cast<BallSkinType>(i));
    GameObject* ball = engine::Instantiate(*model, {0, kBallStartY, HelixTemplates::kBallZ},
                                           engine::Quaternion::Identity());
    // Otherwise the balls of all skins would stand inside one another. They are all still off when
    // the builder ends.
    ball->SetActive(false);
    // The component is used without a test, so each ball template has to carry one.
    mc& dressed = *ball->GetComponent<mc>();
    Dress(dressed, hud, sounds, palette);
    // Followers must have run by now, as it is what sets the tower's fail effect.
    dressed.FailParticle = tower.FailParticle;
    tower.StartBallObjects.emplace_back(ball);
    tower.EndBallObjects.push_back(model);
  }
  tower.mainCamera = &camera;
}

// The Ref fields and trailGlobal take the palette's materials, the ones the scene draws with. The
// lists hold separate materials that serve as colour sources, one per scheme.
void Schemes(colorSchemen& schemes, const Palette& palette) {
  schemes.backgroundRef = palette.background;
  schemes.badassRef = palette.badass;
  schemes.baseCylinderRef = palette.baseCylinder;
  schemes.mcRef = palette.ball;
  schemes.platformRef = palette.platform;
  schemes.trailGlobal = palette.trailGlobal;
  schemes.trailRef = palette.trailRef;
  // Each pass adds one entry to all six lists, which keeps them the same length: index 2 refers to
  // the third row of the table in each.
  for (const Scheme& scheme : kSchemes) {
    schemes.background.push_back(Shades(scheme.background, "Background"));
    schemes.background2.push_back(Shades(scheme.background2, "Background 2"));
    schemes.badass.push_back(Shades(scheme.badass, "Badass"));
    schemes.baseCylinder.push_back(Shades(scheme.baseCylinder, "Base Cylinder"));
    schemes.mcC.push_back(Shades(scheme.ball, "Ball"));
    schemes.platform.push_back(Shades(scheme.platform, "Platform"));
  }
}

void Progress(UI& ui, const HelixHud::Made& hud, const Sounds& sounds) {
  ui.colorStart = Color::FromBytes(255, 255, 255);
  ui.colorEnd = Color::FromBytes(255, 214, 64);
  ui.pointStart = hud.pointStart;
  ui.pointEnd = hud.pointEnd;
  ui.clickAudio = sounds.click;
  GameObject& grow = *GameObject::Create("Progress Sparks");
  ui.psGrow = &Effect(grow, 0, 25, 0.05f, 0.4f, 0.012f);
}

}  // namespace

// The returned function captures nothing, so it can run for every level and creates new objects
// and materials each time.
engine::SceneBuilder HelixScene::Builder() {
  return [](engine::Scene&) {
    const Palette palette;
    // The rest of the palette gets no colour at this point, only the materials handed to the
    // colour schemes.
    palette.smashed->SetColor("_MainColor", Color::FromBytes(255, 255, 255));
    HelixTemplates::Register(
        {palette.platform, palette.badass, palette.ball, palette.baseCylinder});
    HelixBalls::Register({palette.platform, palette.badass, palette.ball, palette.baseCylinder});
    const Sounds sounds = MakeSounds();
    auto& schemes = *GameObject::Create("Color Schemes")->AddComponent<colorSchemen>();
    Schemes(schemes, palette);
    GameObject& camera = Camera(palette, schemes);
    auto& ui = *GameObject::Create("UI")->AddComponent<UI>();
    auto& menu = *GameObject::Create("Play Animation")->AddComponent<PlayAnimation>();
    menu.Audio = sounds.audio;
    // Comes before the screen layer, because the pause button and the skin buttons hold on to the
    // tower.
    Base& tower = Tower(palette);
    const HelixHud::Made hud = HelixHud::Build(tower, ui, menu);
    Progress(ui, hud, sounds);
    // These links are made here because the tower exists before the menus do.
    tower.restartMenu = hud.pauseMenu;
    tower.RestartBtn = hud.restartButton;
    tower.ResumeGameBtn = hud.resumeButton;
    Followers(tower, schemes);
    // Runs last, since it copies pointers that the earlier steps have filled in.
    Balls(tower, hud, sounds, palette, camera);
  };
}

}  // namespace Games::Helix
