/*
 * Builds the objects of the play field in code: camera, backdrop, holders, fruits, knives, exit
 * area and blender. Each function creates objects, hangs sprites, colliders, particles and
 * animations on them and adds the gameplay scripts, whose references it returns or stores in the
 * level manager. PaintArt can fill the picture caches beforehand; without it, the same pictures
 * are painted when a builder first asks for them. Holders, fruits and juice blocks all take their
 * numbers from HolderLayouts, so these must stay in step.
 */
#include "app/Kivora/Scene/KnifeField.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <string>

#include "app/Kivora/Gameplay/KV_Fruit.h"
#include "app/Kivora/Gameplay/KV_FruitHolder.h"
#include "app/Kivora/Gameplay/KV_Knife.h"
#include "app/Kivora/Gameplay/KV_LevelManager.h"
#include "app/Kivora/Scene/FruitKinds.h"
#include "app/Kivora/Scene/HolderLayouts.h"
#include "app/Kivora/Scene/KnifeArt.h"
#include "app/Kivora/Scene/KnifePainter.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Kivora {
namespace {

using engine::GameObject;
using engine::Vector3;

// Higher orders draw in front. The juice at 3 lies between the jar's back at 2 and its front at 4.
// Fruits also use 6 for cut faces and 7 for drops, so the knife has to stay above 7.
constexpr int kBackdropOrder = -10, kHolderOrder = 0, kBlenderBackOrder = 2, kJuiceOrder = 3,
              kBlenderOrder = 4, kFruitOrder = 5, kKnifeOrder = 8;

// The parent is set before the position, so local is an offset from the parent and not a place in
// the world.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}) {
  GameObject& child = *GameObject::Create(name);
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  child.GetTransform().SetLocalPosition(local);
  return child;
}

engine::SpriteRenderer& Sprite(GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                               int order) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  renderer->SetSortingOrder(order);
  return *renderer;
}

engine::ParticleSystem& Particles(GameObject& object, int burst, float speed, float size,
                                  float lifetime) {
  auto* particles = object.AddComponent<engine::ParticleSystem>();
  auto& main = particles->Main();
  // Without this the burst would go off as soon as the object appears, not when it is asked for.
  main.playOnAwake = false;
  main.burstCount = burst;
  main.startSpeed = speed;
  main.startSize = size;
  main.startLifetime = lifetime;
  main.duration = lifetime;
  main.gravityModifier = 0.6f;
  return *particles;
}

// Four drops that burst out and fade, turned at random by the splash.
void Drops(GameObject& splash) {
  GameObject& drops = Child(splash, "Drops");
  for (int i = 0; i < 4; ++i) {
    // The drops stand a quarter turn apart, with 0.4 radians added so that they do not line up
    // with the axes.
    const float a = 1.5708f * static_cast<float>(i) + 0.4f;
    Sprite(Child(drops, "Drop", {0.3f * std::cos(a), 0.3f * std::sin(a), 0}), KnifeArt::Drop(),
           kFruitOrder + 2);
  }
  auto clip = std::make_shared<engine::AnimationClip>("Splash");
  // The drops swell to 1.3 by 0.12 seconds and shrink to nothing by 0.35. Ending at zero hides
  // them again without switching the object off.
  clip->Animate(engine::TransformProperty::LocalScale,
                {{0, Vector3{0.2f, 0.2f, 1}}, {0.12f, Vector3{1.3f, 1.3f, 1}},
                 {0.35f, Vector3{0, 0, 1}}});
  auto* animation = drops.AddComponent<engine::Animation>();
  animation->SetPlayAutomatically(false);
  animation->AddClip(clip);
  // They start at zero scale too, so nothing shows before the clip is first played.
  drops.GetTransform().SetLocalScale({0, 0, 1});
}

void Half(GameObject& fruit, const FruitKind& kind, bool top) {
  GameObject& half = Child(fruit, top ? "Top" : "Bottom");
  // The sprite's pivot is on the cut line, so neither half needs an offset to meet the other at
  // the fruit's centre.
  Sprite(half, FruitKinds::Skin(kind, top), kFruitOrder);
  GameObject& face = Child(half, "Cut Face");
  Sprite(face, FruitKinds::CutFace(kind, top), kFruitOrder + 1);
  // The face is drawn over the skin of the same half, so it has to stay hidden until the fruit is
  // cut.
  face.SetActive(false);
}

}  // namespace

void KnifeField::PaintArt() {
  static std::once_flag painted;
  // Later calls return at once, and a call made during the painting waits for it. If a job's
  // exception leaves this function, the flag stays unset and the next call tries again.
  std::call_once(painted, [] {
    // The largest first, so that it is not left to the end.
    std::vector<KnifePainter::Job> jobs{KnifeArt::Backdrop};
    // The board index is captured by value because the loop variable changes before the jobs run.
    for (std::size_t board = 0; board < HolderLayouts::All().size(); ++board)
      jobs.emplace_back([board] { return HolderLayouts::Board(board); });
    // Capturing kind by reference works because All views the static table, whose entries outlive
    // the jobs.
    for (const FruitKind& kind : FruitKinds::All()) {
      for (const bool top : {true, false}) {
        jobs.emplace_back([&kind, top] { return FruitKinds::Skin(kind, top); });
        jobs.emplace_back([&kind, top] { return FruitKinds::CutFace(kind, top); });
      }
      jobs.emplace_back([&kind] { return FruitKinds::Whole(kind); });
    }
    for (const auto paint : {KnifeArt::Knife, KnifeArt::BlenderJar, KnifeArt::BlenderBase,
                             KnifeArt::JuiceBlock, KnifeArt::JuiceCup, KnifeArt::Drop})
      jobs.emplace_back(paint);
    // The jobs are run for their side effect: each fills the cache inside its getter, so the
    // builders below find the picture ready. With nine boards and six kinds of five pictures each,
    // the list holds 46 jobs.
    KnifePainter::PaintAll(jobs);
  });
}

GameObject& KnifeField::Camera() {
  GameObject& object = *GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  object.GetTransform().SetPosition({0, 0, -10});
  auto* camera = object.AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  camera->SetBackgroundColor({0.36f, 0.58f, 0.82f, 1});
  return object;
}

GameObject& KnifeField::Backdrop() {
  GameObject& backdrop = *GameObject::Create("Background");
  Sprite(backdrop, KnifeArt::Backdrop(), kBackdropOrder);
  return backdrop;
}

std::vector<engine::Ref<Gameplay::KV_FruitHolder>> KnifeField::Holders() {
  std::vector<engine::Ref<Gameplay::KV_FruitHolder>> holders;
  const auto layouts = HolderLayouts::All();
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    GameObject& holder = *GameObject::Create("Holder " + layouts[i].shape);
    // All holders share this spot, which is why each one is switched off below; otherwise nine
    // boards would lie on top of each other.
    holder.GetTransform().SetPosition({0, kHolderY, 0});
    Sprite(holder, HolderLayouts::Board(i), kHolderOrder);
    int slot = 0;
    // Slots are numbered from 0 in the order of the layout.
    for (const engine::Vector2 at : layouts[i].slots)
      Child(holder, "Slot " + std::to_string(slot++), {at.x, at.y, 0});
    holders.emplace_back(holder.AddComponent<Gameplay::KV_FruitHolder>());
    holder.SetActive(false);
  }
  return holders;
}

std::vector<engine::Ref<Gameplay::KV_Fruit>> KnifeField::Fruits() {
  GameObject& pool = *GameObject::Create("Fruits");
  std::vector<engine::Ref<Gameplay::KV_Fruit>> fruits;
  const auto kinds = FruitKinds::All();
  for (int i = 0; i < HolderLayouts::kMostSlots; ++i) {
    // The kinds repeat after the sixth: fruits 0 to 5 show one of each, and 6 to 9 are apple,
    // orange, lime and plum again.
    const FruitKind& kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
    GameObject& fruit = Child(pool, "Fruit " + std::to_string(i) + " " + kind.name);
    // Lying on its side, so that its cut runs up the screen with the knife.
    fruit.GetTransform().SetEulerAngles({0, 0, -90});
    // The smaller radius keeps the circle inside the skin: the lemon, 0.38 by 0.29, gets 0.29.
    fruit.AddComponent<engine::CircleCollider2D>()->SetRadius(std::min(kind.radii.x, kind.radii.y));
    Half(fruit, kind, true);
    Half(fruit, kind, false);
    GameObject& splash = Child(fruit, "Splash");
    Drops(splash);
    // Two bursts play together in a splash: a dozen small fast drops, and half as many larger,
    // slower ones.
    Particles(Child(splash, "Spray"), 12, 3, 0.07f, 0.35f);
    Particles(Child(splash, "Mist"), 6, 1.5f, 0.13f, 0.3f);
    auto* script = fruit.AddComponent<Gameplay::KV_Fruit>();
    // Sound and colour come from the same table entry as the pictures, so a fruit's juice matches
    // its look.
    script->_audioName = kind.cutSound;
    script->_juiceColor = kind.juice;
    fruits.emplace_back(script);
  }
  return fruits;
}

std::vector<engine::Ref<Gameplay::KV_Knife>> KnifeField::Knives(int count) {
  std::vector<engine::Ref<Gameplay::KV_Knife>> knives;
  for (int i = 1; i <= count; ++i) {
    // KV_GameManager tells knives apart by name, so every knife needs its own number.
    GameObject& knife = *GameObject::Create("Knife " + std::to_string(i));
    knife.GetTransform().SetPosition({0, kKnifeY, 0});
    // The picture sits on a child so that the idle bobbing moves only the art; the body and
    // collider on the parent stay still.
    GameObject& art = Child(knife, "Art");
    Sprite(art, KnifeArt::Knife(), kKnifeOrder);
    auto clip = std::make_shared<engine::AnimationClip>("Idle", engine::WrapMode::Loop);
    // The first and last keys are equal, so the loop repeats without a jump.
    clip->Animate(engine::TransformProperty::LocalPosition,
                  {{0, Vector3{0, 0, 0}}, {0.4f, Vector3{0, 0.06f, 0}}, {0.8f, Vector3{0, 0, 0}}});
    auto* idle = art.AddComponent<engine::Animation>();
    idle->SetPlayAutomatically(false);
    idle->AddClip(clip);
    auto* body = knife.AddComponent<engine::Rigidbody2D>();
    // Without gravity a thrown knife does not slow down or fall back.
    body->SetGravityScale(0);
    // Flies straight up, point first, so that a player can aim it.
    body->SetFreezeRotation(true);
    auto* collider = knife.AddComponent<engine::BoxCollider2D>();
    // The box is narrower than the 0.26 wide picture, so the tips of the guard do not count as a
    // hit. Its height is 1.3 * 0.95 = 1.235.
    collider->SetSize({0.14f, KnifeArt::kKnifeSize.y * 0.95f});
    collider->SetIsTrigger(true);
    knives.emplace_back(knife.AddComponent<Gameplay::KV_Knife>());
  }
  return knives;
}

void KnifeField::ExitArea() {
  // The name comes from the constant in KV_Knife, so the area and the script cannot drift apart.
  GameObject& exit = *GameObject::Create(Gameplay::KV_Knife::kExitArea);
  exit.GetTransform().SetPosition({0, kExitY, 0});
  auto* collider = exit.AddComponent<engine::BoxCollider2D>();
  collider->SetSize({14, 1});
  collider->SetIsTrigger(true);
}

void KnifeField::Blender(Gameplay::KV_LevelManager& level) {
  GameObject& blender = *GameObject::Create("Blender");
  blender.GetTransform().SetPosition({1.85f, -4.1f, 0});
  GameObject& juice = Child(blender, "Juice");
  // There is one block for each fruit a holder can carry. The lowest starts at -0.28 and the tenth
  // at 0.71.
  for (int i = 0; i < HolderLayouts::kMostSlots; ++i) {
    GameObject& block = Child(juice, "Block " + std::to_string(i),
                              {0, -0.28f + 0.11f * static_cast<float>(i), 0});
    Sprite(block, KnifeArt::JuiceBlock(), kJuiceOrder);
    // Zero height hides the block. Its pivot is at the bottom, so raising the y scale to 1 makes
    // it grow upward.
    block.GetTransform().SetLocalScale({1, 0, 1});
  }
  // The jar is drawn twice, faintly behind the juice and again in front, so that the juice appears
  // to be inside the glass.
  Sprite(Child(blender, "Back"), KnifeArt::BlenderJar(), kBlenderBackOrder)
      .SetColor({1, 1, 1, 0.5f});
  Sprite(Child(blender, "Jar"), KnifeArt::BlenderJar(), kBlenderOrder);
  Sprite(Child(blender, "Base", {0, -0.5f, 0}), KnifeArt::BlenderBase(), kBlenderOrder);
  auto& splash = Particles(Child(blender, "Juice Splash", {0, 0.95f, 0}), 16, 2.5f, 0.09f, 0.5f);
  level._blender.Transform = &blender;
  level._blender._juiceParticle = &splash;

  GameObject& cup = *GameObject::Create("Juice Cup");
  cup.GetTransform().SetPosition({0.8f, -4.5f, 0});
  Sprite(cup, KnifeArt::JuiceCup(), kBlenderOrder);
  auto appear = std::make_shared<engine::AnimationClip>("Appear");
  // The position keys hold the cup still while it grows. They repeat the position set above, so
  // move both together or the cup jumps when the clip plays.
  appear->Animate(engine::TransformProperty::LocalPosition,
                  {{0, Vector3{0.8f, -4.5f, 0}}, {0.3f, Vector3{0.8f, -4.5f, 0}}});
  // The cup overshoots to 1.15 and settles at 1, which gives a small bounce.
  appear->Animate(engine::TransformProperty::LocalScale,
                  {{0, Vector3{0, 0, 1}}, {0.2f, Vector3{1.15f, 1.15f, 1}},
                   {0.3f, Vector3{1, 1, 1}}});
  cup.AddComponent<engine::Animation>()->AddClip(appear);
  // The cup stays hidden until it is activated through the reference stored in the level manager.
  cup.SetActive(false);
  level._juiceCup = &cup;
}

}  // namespace Kivora
