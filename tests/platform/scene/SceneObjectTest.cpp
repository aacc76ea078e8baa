/*
 * Checks the object tree of a scene: lookups, life-cycle calls, deferred destruction, transforms
 * and reparenting. Each test builds a small tree in its own scene and works on it directly,
 * without an engine or frames. Where the order of calls matters, a component writes them into a
 * string list owned by the test. Life-cycle calls begin once the scene is activated, and destroyed
 * objects are freed at an explicit flush.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

using namespace Platform;

namespace {

// Records its life-cycle calls into a shared journal.
struct Journal : Component {
    // The list is borrowed, not owned. The tag goes in front of the call's name, so that "a1"
    // would log "a1awake".
    explicit Journal(std::vector<std::string>* log, std::string tag = {}) : log_(log), tag_(std::move(tag)) {}
    void Awake() override { log_->push_back(tag_ + "awake"); }
    void OnEnable() override { log_->push_back(tag_ + "enable"); }
    void OnDisable() override { log_->push_back(tag_ + "disable"); }
    void Start() override { log_->push_back(tag_ + "start"); }
    void OnDestroy() override { log_->push_back(tag_ + "destroy"); }
    std::vector<std::string>* log_;
    std::string tag_;
};
// A second component type, so that lookups by type have something to pass over and something else
// to find.
struct Other : Component {};

}  // namespace

TEST(SceneObjectTest, DescendantLookupIsHierarchyOrderIncludingInactive) {
    std::vector<std::string> log;  // outlives the scene, whose end still calls the journal
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("root");
    root->AddComponent<Journal>(&log, "r");
    SceneObject* a = root->CreateChild("a");
    a->SetActive(false);
    a->AddComponent<Journal>(&log, "a1");
    a->AddComponent<Other>();
    a->AddComponent<Journal>(&log, "a2");
    a->CreateChild("a_child")->AddComponent<Journal>(&log, "ac");
    root->CreateChild("b")->AddComponent<Journal>(&log, "b");

    std::vector<std::string> order;
    // The walk takes an object's own components in the order they were added, then its children in
    // order, each with its whole subtree: r, then a1 and a2 (Other is passed over), then ac below
    // them, then b.
    for (Journal* j : root->GetComponentsInChildren<Journal>(true)) order.push_back(j->tag_);
    EXPECT_EQ(order, (std::vector<std::string>{"r", "a1", "a2", "ac", "b"}));

    order.clear();
    // Leaving out inactive objects drops the whole subtree of "a". "a_child" was not switched off
    // itself, but its parent was, so "ac" goes too.
    for (Journal* j : root->GetComponentsInChildren<Journal>(false)) order.push_back(j->tag_);
    EXPECT_EQ(order, (std::vector<std::string>{"r", "b"}));
    // The upward lookup finds the component on "a" although "a" is inactive.
    EXPECT_EQ(a->FindChild("a_child")->GetComponentInParent<Other>(), a->GetComponent<Other>());
    // A path from an object starts at its children, while a path from the scene starts with the
    // root's name.
    EXPECT_EQ(root->FindPath("a/a_child")->Name(), "a_child");
    EXPECT_EQ(scene.FindPath("root/b")->Name(), "b");
    EXPECT_EQ(scene.FindPath("root/missing"), nullptr);
}

TEST(SceneObjectTest, LifecycleFollowsActivationOnlyOnceLive) {
    std::vector<std::string> log;  // outlives the scene, whose end still calls the journal
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("root");
    SceneObject* panel = root->CreateChild("panel");
    panel->SetActive(false);
    panel->AddComponent<Journal>(&log);
    EXPECT_TRUE(log.empty()) << "nothing wakes before the scene is live";

    scene.Activate();
    EXPECT_TRUE(log.empty()) << "an inactive object does not wake";
    // Awake and enable run inside this call; no frame has to pass.
    panel->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
    // The panel's own switch stays on. It is disabled and enabled again because its parent's state
    // changes whether it is active in the hierarchy.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "disable", "enable"})) << "awake runs once";
    // The second call finds nothing left to start, so "start" is logged once.
    SceneLifecycle::StartPending(root);
    SceneLifecycle::StartPending(root);
    EXPECT_EQ(log.back(), "start");
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 1);
}

TEST(SceneObjectTest, DeferredDestroyEndsBoundTokenAndSkipsObjectsGoneWithParent) {
    std::vector<std::string> log;  // outlives the scene, whose end still calls the journal
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("root");
    scene.Activate();
    SceneObject* parent = root->CreateChild("parent");
    SceneObject* child = parent->CreateChild("child");
    // The scene is already live, so the journal wakes as soon as it is added.
    child->AddComponent<Journal>(&log);
    // A weak pointer does not keep the token alive, so its expiry shows when the object ends.
    std::weak_ptr<void> token = child->LifeToken();

    // The object turns inactive at once but stays in memory until the flush. That is why "child"
    // can still be used in the lines below, and why it must not be used after FlushDestroyed.
    SceneLifecycle::Destroy(parent);
    SceneLifecycle::Destroy(child);  // goes with its parent: must not be freed twice
    EXPECT_FALSE(token.expired()) << "destruction waits for the end of the frame";
    EXPECT_FALSE(child->ActiveInHierarchy());
    SceneLifecycle::FlushDestroyed();
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "disable", "destroy"}));
}

TEST(SceneObjectTest, WorldTransformComposesParentsAndMirrorsOnHalfTurn) {
    Scene scene("S");
    SceneObject* parent = scene.CreateRoot("parent");
    parent->localPosition = {100, 50, 0};
    parent->localScale = {2, 2, 1};
    parent->localEuler = {0, 0, 90};
    SceneObject* child = parent->CreateChild("child");
    child->localPosition = {10, 0, 0};
    // Scale, then turn, then move: (10, 0) doubles to (20, 0), a quarter turn makes it (0, 20),
    // and adding (100, 50) gives (100, 70).
    Vec3 world = child->WorldPosition();
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 70, 1e-3);

    // The world position is taken back through the parent's transform. The local position that
    // lands on the origin is (-25, 50): doubled (-50, 100), turned (-100, -50), moved (0, 0).
    child->SetWorldPosition({0, 0, 0});
    EXPECT_NEAR(child->WorldPosition().x, 0, 1e-3);
    EXPECT_NEAR(child->WorldPosition().y, 0, 1e-3);

    SceneObject* mirrored = scene.CreateRoot("mirrored");
    // Half a turn about the y axis negates x and leaves y, so (10, 5) becomes (-10, 5).
    mirrored->localEuler = {0, 180, 0};
    EXPECT_NEAR(mirrored->WorldMatrix().Apply({10, 5}).x, -10, 1e-4);
    EXPECT_NEAR(mirrored->WorldMatrix().Apply({10, 5}).y, 5, 1e-4);
}

TEST(SceneObjectTest, ReparentingRefusesCyclesAndKeepsOrder) {
    Scene scene("S");
    SceneObject* a = scene.CreateRoot("a");
    SceneObject* b = a->CreateChild("b");
    SceneObject* c = a->CreateChild("c");
    a->SetParent(b);  // would make a cycle
    EXPECT_EQ(a->Parent(), nullptr);
    // The parent stays the same; the index moves "c" in front of "b".
    c->SetParent(a, 0);
    EXPECT_EQ(a->Child(0), c);
    c->SetParent(b);
    EXPECT_EQ(c->Parent(), b);
    EXPECT_EQ(c->Path(), "a/b/c");
}
