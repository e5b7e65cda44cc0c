/*
 * Exercises the legacy resource, NPC, animal and enemy classes inside a running play session. Most
 * tests place their object five cells from the farmer, let time pass, then count the pickups on
 * the ground or read back the object's state. The animal is a plain object that the fixture steps
 * itself, while the enemy logic is handed to the DynamicLogicManager and mirrors an entity held by
 * the gateway.
 */
#include "game/extras/diagnostics/Readouts.h"
#include "game/extras/legacy/AnimalInfoUI.h"
#include "game/extras/legacy/EnemyStates.h"
#include "game/extras/legacy/MapResource.h"
#include "game/extras/legacy/Npc.h"
#include "game/map/DynamicLogicManager.h"
#include "game/player/ItemBlockComponent.h"
#include "game/shell/GameManager.h"
#include "game/ui/Widgets.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/PlayTest.h"

#include <algorithm>

using namespace Testing;

namespace {

class LegacyTest : public PlayTest {
protected:
    // Counts pickup objects and not the amounts inside them, so a yield of two has to land as two
    // pickups.
    static int OnTheGround(std::string_view item) {
        return int(std::ranges::count_if(Stage::Get().FindAll<ItemBlockComponent>(), [&](const auto* pickup) {
            return pickup->IsLive() && pickup->GetItemBlock().itemSO == &ItemNamed(item);
        }));
    }

    /// Out of the player's reach.
    int2 cell = Farmer().CurrentCell() + int2(5, 0);
    float3 place = Utils::CellToWorld(cell);
};

TEST_F(LegacyTest, AResourceBlinksAtEachBlowAndFallsOnce) {
    // A floor tile under the tree, so that its fall can be seen to clear the cell.
    MapData::Update(std::make_unique<MyTiled>(cell, "", MapLayerEnum::Floor));
    SceneObject& object = Stage::Get().Kept().AddChild("tree", place);
    const auto& picture = object.Add<SpriteRenderer>();
    object.Add<HitBlinkLit>();
    auto& tree = object.Add<MapResource>(ItemBlock(&ItemNamed("Wood"), 2), 3);

    // Three points of life: the first blow leaves 1 and returns true, the second brings it to 0
    // and returns false. The third strikes a fallen tree and must not drop the wood again.
    EXPECT_TRUE(tree.TakeDamage(2));
    EXPECT_EQ(picture.material, SpriteMaterial::Flash);
    EXPECT_TRUE(MapData::Get(MapLayerEnum::Floor, cell));
    EXPECT_FALSE(tree.TakeDamage(1));
    EXPECT_FALSE(tree.TakeDamage(1));
    EXPECT_FALSE(MapData::Get(MapLayerEnum::Floor, cell));
    EXPECT_EQ(OnTheGround("Wood"), 2);
}

TEST(Npc, ShowsItsIconWhileItCanBeTalkedTo) {
    Stage stage;
    SceneObject& icon = stage.Kept().AddChild("icon");
    auto& npc = stage.Kept().Add<Npc>(icon);
    npc.StopInteract();
    EXPECT_FALSE(icon.IsActive());
    npc.BeforeInteract();
    EXPECT_TRUE(icon.IsActive());
}

class AnimalObjectTest : public LegacyTest {
protected:
    AnimalObjectTest() {
        hay.title = "干草";
        hay.restoreStats = {{StatEnum::Hunger, 30}};
        sheep.likeFoods = {&hay};
        sheep.life = 6;
        sheep.ripening = sheep.defecationInterval = 1;
        sheep.spawnResourceInterval = 3;
        sheep.defecationResource = {{&ItemNamed("Dung"), 1}};
        sheep.ripeningResource = {{&ItemNamed("Wool"), 2}};
        animal.pos = place;
    }

    FoodSO hay;
    AnimalSO sheep;
    MyInventory trough{1};
    AnimalObject animal{sheep, trough, "Pasture"};
    // Declared last and so destroyed first, before the animal that its callback steps.
    Subscription stepping = Stage::Get().everyFixedStep.Subscribe([this] { animal.FixedStep(); });
};

TEST_F(AnimalObjectTest, YieldsOnceAdultUntilItDiesOfAge) {
    // Adult at 1 second, the animal drops dung one interval later, at 2, and then at 3, 4 and 5,
    // before dying at 6. Wool comes once, at 1 + 3 = 4, as two pickups; the next would be due at
    // 7.
    Pass(1.9f);
    EXPECT_EQ(OnTheGround("Dung"), 0);
    Pass(7);
    EXPECT_TRUE(animal.IsDeath());
    EXPECT_EQ(OnTheGround("Dung"), 4);
    EXPECT_EQ(OnTheGround("Wool"), 2);
}

TEST_F(AnimalObjectTest, IsFedByWhatItEatsAndStarvesOnAnEmptyStomach) {
    trough.AddStackItem({&hay, 5});
    animal.statsObject.SetValue(StatEnum::Hunger, 10);
    Pass(0.5f);
    // One hay restores 30, so 10 + 30 = 40 and four of the five are left.
    EXPECT_EQ(animal.Hunger(), 40);
    EXPECT_EQ(trough.GetItemTotal(&hay).Amount(), 4);

    // Zero hunger is fatal even though the trough still holds four hay.
    animal.statsObject.SetValue(StatEnum::Hunger, 0);
    Pass(0.1f);
    EXPECT_TRUE(animal.IsDeath());
    animal.Reset();
    Pass(0.1f);
    EXPECT_FALSE(animal.IsDeath());
}

TEST_F(AnimalObjectTest, ItsPanelFollowsItWhileOpen) {
    sheep.life = 1800;
    // The same food a second time: the panel lists it twice and does not merge duplicates.
    sheep.likeFoods.push_back(&hay);
    AnimalInfoUI& panel = BuildAnimalInfoPanel(AddCanvas(Stage::Get().Kept(), "panels"));
    panel.Open(animal);
    animal.statsObject.SetValue(StatEnum::Hunger, 50);
    Pass(0.9f);
    Shoot("animal_info");
    EXPECT_EQ(panel.infoText->Text(), "寿命：2天\n年龄：0天\n状态：健康\n产出：羊毛\n喜欢食物：干草，干草");
    EXPECT_EQ(panel.hungerScrollbar->Value(), 0.5f);
    // The bar sets age against the whole life of 1800, not against the ripening time of 1.
    EXPECT_NEAR(panel.ripenScrollbar->Value(), 0.9f / 1800, 0.0001f);

    panel.Close();
    animal.Reset();
    Pass(0.1f);
    // The closed panel keeps its last value through the animal's reset.
    EXPECT_EQ(panel.hungerScrollbar->Value(), 0.5f);
}

class EnemyLogicTest : public LegacyTest {
protected:
    EnemyLogicTest() {
        enemy.entity = gateway.AddEnemy(info, place, 1);
        // A speed of 3 and a direction to the right, so a stop can be told apart: it clears the
        // direction and leaves the speed.
        gateway.SetData(enemy.entity, Movement{{1, 0}, 3});
        DynamicLogicManager::Instance()->Add(&enemy);
    }

    Movement Motion() const { return gateway.GetData<Movement>(enemy.entity); }

    AnimBufferManager& gateway = Gateway();
    EnemyInfoSO& info = LoadRes::Load<EnemyInfoSO>("SO/Enemies/Rat.asset");
    EnemyLogic enemy{info, {}};
};

TEST_F(EnemyLogicTest, FollowsItsEntityEvenWithoutStatsAndStopsItBesideTheTarget) {
    // At distance 1 the enemy keeps moving and at 0.7 it halts, so the stopping range lies between
    // the two.
    gateway.SetData(enemy.entity, AttackTarget{.pos = place + float3(1, 0, 0)});
    enemy.FixedStep();
    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_EQ(enemy.currentCell, cell);
    EXPECT_EQ(Motion().direction, float2(1, 0));

    gateway.SetData(enemy.entity, AttackTarget{.pos = place + float3(0.7f, 0, 0)});
    enemy.FixedStep();
    EXPECT_EQ(Motion().direction, float2(0));
    EXPECT_EQ(Motion().speed, 3);

    // Without any stats the enemy counted as alive; it takes an Hp that is present and 0 to make
    // it dead.
    enemy.SetStatGroup({{StatEnum::Hp, 0}});
    enemy.FixedStep();
    EXPECT_FALSE(enemy.IsAlive());
}

TEST_F(EnemyLogicTest, ChangesOnlyToRegisteredStates) {
    // This name is not among the registered states, so the enemy stays in the find state it began
    // with.
    enemy.ChangeState("EnemyFollowState");
    EXPECT_EQ(enemy.CurrentState(), enemy.States().at("EnemyFindState").get());

    enemy.ChangeState("EnemyIdleState");
    EXPECT_EQ(Motion().direction, float2(0));
    enemy.ChangeState("EnemyAttackState");
    EXPECT_EQ(enemy.LastState(), enemy.States().at("EnemyIdleState").get());
    enemy.isAttacking = true;
    enemy.ChangeState("EnemyAttack2State");
    EXPECT_FALSE(enemy.isAttacking);
}

TEST_F(EnemyLogicTest, DiesWithItsEntityAndIsCountedOutOnce) {
    EnemySpawnConfig wave;
    wave.enemyInfoSo = &info;
    SpawnObject spawner(wave, {});
    // Set by hand above 1, so that a death counted twice would show as 0.
    spawner.currentCount = 2;
    auto& counter = Spawn<Label>();
    Spawn<ShowEnemyCount>(counter);
    RunFrames(1);
    EXPECT_EQ(counter.Text(), "Object:\n1");

    // The logic notices the loss of its entity and dies by itself within the next frames. The
    // explicit Die afterwards must not lower the count a second time.
    gateway.Remove(enemy.entity);
    RunFrames(2);
    EXPECT_EQ(spawner.currentCount, 1);
    enemy.Die();
    EXPECT_EQ(spawner.currentCount, 1);
    EXPECT_EQ(counter.Text(), "Object:\n0");
}

} // namespace
