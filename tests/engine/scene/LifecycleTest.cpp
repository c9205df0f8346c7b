/*
 * Pins down when the engine calls component hooks as scenes are loaded, objects switched on and
 * off, and things destroyed. Probes append "name:Hook" to the global gCalls, and the tests compare
 * that list frame by frame. The load helper defines a scene, requests it and runs one frame, which
 * builds and awakes it; Start and Update first come in the frame after. Further tests cover
 * component lookup by interface, the lifetime of routines, hit testing across scenes and
 * templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Global so that Probes can write to it without a link to the fixture. SetUp clears it, and tests
// clear it again to look at a single step.
std::vector<std::string> gCalls;

// Notes every hook it receives as "name:Hook".
class Probe : public Component {
public:
    explicit Probe(std::string name) : _name(std::move(name)) {}
    std::function<void(Probe&)> onAwake, onStart, onUpdate;

protected:
    // Each hook notes itself before its callback runs, so whatever the callback sets off is listed
    // after the hook that caused it.
    void note(const char* hook) { gCalls.push_back(_name + ":" + hook); }
    void Awake() override {
        note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { note("OnEnable"); }
    void Start() override {
        note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    std::string _name;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        Log::resetErrorCount();
    }
    // A test that provokes an error on purpose has to reset the count before it ends.
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    // The closing frame is part of the helper, because a requested load happens only in the next
    // frame. When it returns, active components are awake and enabled but not started.
    void load(std::string name, SceneManager::Builder builder, LoadMode mode = LoadMode::Single) {
        engine.scenes().define(name, std::move(builder));
        engine.scenes().load(name, mode);
        frames();
    }
    Engine engine{{.seed = 7}};
};

TEST_F(LifecycleTest, HooksRunInOrderAndAwakeSeesTheWholeScene) {
    bool sawSibling = false;
    load("Main", [&](Scene& scene) {
        auto& a = scene.root().addChild("A").add<Probe>("a");
        // A is built before B, so finding B here proves that no Awake runs until the builder has
        // finished.
        a.onAwake = [&](Probe& self) { sawSibling = self.scene().find("B") != nullptr; };
        scene.root().addChild("B").add<Probe>("b");
        auto& hidden = scene.root().addChild("Hidden");
        hidden.add<Probe>("hidden");
        hidden.setActive(false);
    });
    EXPECT_TRUE(sawSibling);
    // Awake and OnEnable come as a pair for each component in turn. The hidden Probe gets neither,
    // because its object is inactive by the time the scene awakes.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));

    gCalls.clear();
    frames();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update"}));

    gCalls.clear();
    auto* hidden = engine.scenes().active()->root().find("Hidden");
    // The late Awake runs inside setActive itself; no frame is needed.
    hidden->setActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"hidden:Awake", "hidden:OnEnable"}));
    // Switched off again before a frame ran, so the Probe never starts, and its destruction at the
    // frame's end brings only OnDestroy.
    hidden->setActive(false);
    hidden->destroy();
    hidden->destroy();  // harmless twice
    gCalls.clear();
    frames();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Update", "b:Update", "hidden:OnDestroy"}));
    EXPECT_EQ(engine.scenes().active()->root().find("Hidden"), nullptr);
}

// The frame that builds a scene ends before its components start, so that frame is not one to show.
TEST_F(LifecycleTest, TheFrameThatBuildsASceneIsMarkedUntilItsComponentsStart) {
    load("Main", [](Scene& scene) { scene.root().addChild("A").add<Probe>("a"); });
    EXPECT_TRUE(engine.sceneJustBuilt());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    frames();
    EXPECT_FALSE(engine.sceneJustBuilt());
    EXPECT_EQ(gCalls.back(), "a:Update");
    engine.scenes().unload("Main");
    frames();
    EXPECT_FALSE(engine.sceneJustBuilt()) << "an unload builds nothing";
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
    Probe* probe = nullptr;
    load("Main", [&](Scene& scene) {
        probe = &scene.root().addChild("A").add<Probe>("a");
        probe->setEnabled(false);
    });
    frames(2);
    // Disabling a component, unlike deactivating its object, doesn't hold back Awake; only
    // OnEnable, Start and Update wait.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Awake"}));
    probe->setEnabled(true);
    frames();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(LifecycleTest, DestructionInMidFrameTakesEffectAtItsEnd) {
    // A Ref turns false once its object is gone, which a plain pointer couldn't tell.
    Ref<Object> victim;
    load("Main", [&](Scene& scene) {
        auto& killer = scene.root().addChild("Killer").add<Probe>("killer");
        victim = scene.root().addChild("Victim");
        victim->add<Probe>("victim");
        killer.onUpdate = [&](Probe&) {
            if (victim) {
                victim->destroy();
                EXPECT_TRUE(victim);  // still there until the frame ends
                EXPECT_TRUE(victim->destroyed());
            }
        };
    });
    gCalls.clear();
    // All Starts of a frame run before its first Update, so the victim still starts although the
    // killer marks it moments later.
    frames();
    // The victim's Update no longer runs once it is marked.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"killer:Start", "victim:Start", "killer:Update", "victim:OnDisable",
                                                "victim:OnDestroy"}));
    EXPECT_FALSE(victim);
}

// Runs before the others of a frame step; it has Probe's Update without one of its own.
class EarlyProbe : public Probe {
public:
    using Probe::Probe;
    int executionOrder() const override { return -1; }
};

// Animates and leaves Update alone.
class Animated : public Component {
protected:
    void Animate() override { gCalls.push_back("animated:Animate"); }
};

TEST_F(LifecycleTest, ComponentsMadeDuringUpdateWaitForTheNextFrameAndTakeTheirPlace) {
    Object* holder = nullptr;
    load("Main", [&](Scene& scene) {
        holder = &scene.root().addChild("A");
        holder->add<Animated>();
        auto& a = holder->add<Probe>("a");
        a.onUpdate = [](Probe& self) {
            // Cleared first, so the two components are added in one frame only and not again in
            // every later Update.
            self.onUpdate = nullptr;
            self.object().add<Probe>("late");
            self.object().add<EarlyProbe>("early");
        };
        scene.root().addChild("B").add<Probe>("b");
    });
    gCalls.clear();
    frames();
    // Made in a's Update: awake at once, but neither updated in this frame, not even the one that runs first.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "late:Awake", "late:OnEnable",
                                                "early:Awake", "early:OnEnable", "b:Update", "animated:Animate"}));
    gCalls.clear();
    frames();
    // early overtakes a and b through its execution order. late runs after b although its object
    // comes before B: among equal orders, the later made component runs later, wherever it sits in
    // the tree.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"early:Start", "late:Start", "early:Update", "a:Update", "b:Update",
                                                "late:Update", "animated:Animate"}));

    // Switched off and on again, everything keeps its step and its place.
    holder->setActive(false);
    frames();
    holder->setActive(true);
    gCalls.clear();
    frames();
    // No Start appears again: a component starts once in its life, however often its object is
    // switched.
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"early:Update", "a:Update", "b:Update", "late:Update", "animated:Animate"}));
}

// Interfaces lie at other offsets in each class that has them; get finds them in each, after asking once or often.
TEST_F(LifecycleTest, GetFindsEachClassesPartsWhereverTheyLie) {
    struct Named {
        virtual ~Named() = default;
        virtual std::string label() const = 0;
    };
    struct Padding {
        virtual ~Padding() = default;
        double pad[3] = {};
    };
    struct One : Component, Named {
        std::string label() const override { return "one"; }
    };
    // Padding comes before Named here, so Named lies further into the object than it does in One.
    // An offset learnt from One would give a wrong pointer for Two.
    struct Two : Component, Padding, Named {
        std::string label() const override { return "two"; }
    };
    struct Neither : Component {};
    Object* a = nullptr;
    Object* b = nullptr;
    load("Main", [&](Scene& scene) {
        a = &scene.root().addChild("A");
        a->add<Neither>();
        a->add<One>();
        b = &scene.root().addChild("B");
        b->add<Neither>();
        b->add<Two>();
    });
    // Repeated so that both the first lookup of a type and later ones are checked, with the two
    // classes taking turns.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(a->get<Named>(), nullptr);
        EXPECT_EQ(a->get<Named>()->label(), "one");
        ASSERT_NE(b->get<Named>(), nullptr);
        EXPECT_EQ(b->get<Named>()->label(), "two");
        // Compares addresses: get has to return the pointer adjusted to the Padding part, not the
        // start of the object.
        EXPECT_EQ(b->get<Padding>(), static_cast<Padding*>(b->get<Two>()));
        EXPECT_EQ(a->get<Padding>(), nullptr);
        EXPECT_EQ(a->getAll<Component>().size(), 2u);
    }
    // A destroyed component is no longer found at once, without waiting for the frame to end.
    b->get<Two>()->destroy();
    EXPECT_EQ(b->get<Named>(), nullptr);
}

// Counts how often a value really ends. A move leaves the source with a null count, so only the
// last holder adds to it; built with null, it counts nothing.
struct Counted {
    int* count;
    explicit Counted(int* c) : count(c) {}
    Counted(Counted&& o) noexcept : count(std::exchange(o.count, nullptr)) {}
    ~Counted() {
        if (count) ++*count;
    }
};

class Stepper : public Component {
public:
    int steps = 0;
    int* freed = nullptr;
    bool destroySelfAt2 = false;

    // The loop has no end, so guard is destroyed only when the engine drops the suspended routine.
    // That makes freed a witness that the routine's frame was released. The member freed is read
    // when the body begins, so it must be set before Start.
    Routine Run() {
        Counted guard(freed);
        for (;;) {
            ++steps;
            // Only marks the object. The routine carries on to its co_await, and there it stays,
            // with steps at 2.
            if (steps == 2 && destroySelfAt2) object().destroy();
            co_await 0.1s;
        }
    }

protected:
    void Start() override { startRoutine(Run()); }
};

TEST_F(LifecycleTest, DestructionInMidRoutineNeverResumesIt) {
    int freed = 0;
    Ref<Stepper> stepper;
    load("Main", [&](Scene& scene) {
        stepper = &scene.root().addChild("S").add<Stepper>();
        stepper->freed = &freed;
        stepper->destroySelfAt2 = true;
    });
    frames(30);
    EXPECT_FALSE(stepper);
    EXPECT_EQ(freed, 1);  // the routine's frame and its locals are gone
}

TEST_F(LifecycleTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    // The engine outlives this local, and guard writes to it, so the routine must be gone before
    // the test returns. The deactivation below sees to that.
    int freed = 0;
    Stepper* s = nullptr;
    load("Main", [&](Scene& scene) {
        s = &scene.root().addChild("S").add<Stepper>();
        s->freed = &freed;
    });
    // With the load as frame 1, these are frames 2 to 8: steps fall in frames 2, 5 and 8.
    frames(7);  // Start at frame 2; 0.1 s = 3 frames
    int before = s->steps;
    EXPECT_GE(before, 2);
    s->setEnabled(false);
    frames(6);
    EXPECT_GT(s->steps, before);
    s->object().setActive(false);
    // The routine is freed inside setActive, before any further frame runs.
    EXPECT_EQ(freed, 1);
    int stopped = s->steps;
    frames(6);
    EXPECT_EQ(s->steps, stopped);
}

TEST_F(LifecycleTest, SingleLoadReplacesOverlayTakesTouchesPersistentSurvives) {
    struct Hit : Component {
        bool HitTest(Vec2 p) const override { return object().localRect().contains(p); }
    };
    load("First", [&](Scene& scene) {
        auto& bg = scene.root().addChild("Background");
        bg.transform.size = {1080, 1920};
        bg.add<Hit>();
        auto& keep = scene.root().addChild("Keeper");
        keep.add<Probe>("keeper");
        // Frees the object from the fate of its scene, so the single load of Second further down
        // must leave it alone.
        scene.engine().scenes().keepAcrossLoads(keep);
    });
    EXPECT_EQ(engine.hitTest({0, 0})->name(), "Background");
    load(
        "Overlay",
        [&](Scene& scene) {
            auto& panel = scene.root().addChild("Panel");
            panel.transform.size = {200, 200};
            panel.add<Hit>();
        },
        LoadMode::Additive);
    EXPECT_EQ(engine.hitTest({0, 0})->name(), "Panel");
    // The panel is 200 wide and so reaches to x = 100; at 400 the hit falls through to the scene
    // below.
    EXPECT_EQ(engine.hitTest({400, 0})->name(), "Background");
    // Many points in one walk find what each finds alone.
    auto each = engine.hitTestEach({{400, 0}, {0, 0}, {0, 2000}, {99, -99}});
    ASSERT_EQ(each.size(), 4u);
    EXPECT_EQ(each[0]->name(), "Background");
    EXPECT_EQ(each[1]->name(), "Panel");
    EXPECT_EQ(each[2], nullptr);
    EXPECT_EQ(each[3]->name(), "Panel");
    // An additive load puts its scene on top for touches but doesn't make it the active one.
    EXPECT_EQ(engine.scenes().active()->name(), "First");
    engine.scenes().unload("Overlay");
    frames();
    EXPECT_EQ(engine.hitTest({0, 0})->name(), "Background");

    gCalls.clear();
    load("Second", [](Scene& scene) { scene.root().addChild("Other"); });
    EXPECT_EQ(engine.scenes().active()->name(), "Second");
    // The kept object is still found, yet whatever holds it is not counted among the loaded
    // scenes.
    EXPECT_EQ(engine.scenes().loaded().size(), 1u);
    EXPECT_NE(engine.scenes().find("Keeper"), nullptr);
    EXPECT_EQ(engine.scenes().find("Background"), nullptr);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "keeper:OnDestroy"), 0);
}

TEST_F(LifecycleTest, TemplatesBuildWholeBeforeAwakeAndFindByTag) {
    Template dialog{"DialogWebError", [](Object& root) {
                        auto& p = root.add<Probe>("dialog");
                        // Ok is added after this Probe, so the check holds only if Awake waits for
                        // the whole template, even in a scene that is already running.
                        p.onAwake = [](Probe& self) { EXPECT_NE(self.object().find("Ok"), nullptr); };
                        root.addChild("Ok").setTag("Button");
                    }};
    load("Main", [](Scene& scene) { scene.root().addChild("Canvas"); });
    auto& made = instantiate(dialog, *engine.scenes().find("Canvas"));
    EXPECT_EQ(made.name(), "DialogWebError(Clone)");
    EXPECT_EQ(engine.scenes().findWithTag("Button"), made.find("Ok"));
    // A path starts at the scene's top objects, without the root, and uses the instance's name
    // including "(Clone)".
    EXPECT_EQ(engine.scenes().find("Canvas/DialogWebError(Clone)/Ok"), made.find("Ok"));
}

TEST_F(LifecycleTest, MissingSceneIsAnEngineError) {
    // The request neither throws nor ends the program; the failure shows up as a single logged
    // error.
    engine.scenes().load("Nowhere");
    frames();
    EXPECT_EQ(Log::errorCount(), 1);
    Log::resetErrorCount();
}

}  // namespace
