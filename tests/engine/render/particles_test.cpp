/*
 * Checks how many particles or trail points are alive after a stretch of simulated time, so the
 * figures follow from rate, bursts and lifetime. The emitter tests build settings, call Play and
 * then step the emitter, mostly through Advance. The last two look at the draw list an emitter
 * fills and at a trail fed by hand with positions.
 */
#include "engine/render/particles.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace zenth {
namespace {

void Advance(ParticleEmitter& emitter, float seconds, float step = 1 / 30.f) {
  // The small tolerance stops rounding in the summed t from adding a step: 0.1 s at 1/30 gives
  // exactly 3 steps.
  for (float t = 0; t < seconds - 1e-4f; t += step) emitter.Simulate(step, Mat4(1));
}

TEST(ParticleEmitterTest, IsNotStoppedRightAfterPlayEvenBeforeItsFirstParticle) {
  ParticleSettings settings;
  settings.startDelay = 0.5f;
  ParticleEmitter emitter(settings);
  EXPECT_TRUE(emitter.AllStopped());
  emitter.Play();
  EXPECT_FALSE(emitter.AllStopped());
  EXPECT_EQ(emitter.count(), 0);
  Advance(emitter, 0.3f);
  EXPECT_EQ(emitter.count(), 0) << "still waiting for its delay";
  EXPECT_FALSE(emitter.AllStopped());
}

TEST(ParticleEmitterTest, AOneShotStopsWhenItsLastParticleDies) {
  ParticleSettings settings;
  settings.looping = false;
  settings.duration = 0.5f;
  settings.rate = 0;
  // Listed out of time order, so the emitter can't rely on the list being sorted. The 5 come
  // first, the 7 join at 0.2 s while the 5 still live (0.4 s each), which makes 12.
  settings.bursts = {{0.2f, 7}, {0, 5}};
  settings.lifetime = {0.4f, 0.4f};
  ParticleEmitter emitter(settings);
  emitter.Play();
  Advance(emitter, 0.1f);
  EXPECT_EQ(emitter.count(), 5);
  Advance(emitter, 0.2f);
  EXPECT_EQ(emitter.count(), 12);
  Advance(emitter, 0.3f);
  EXPECT_FALSE(emitter.playing()) << "past its duration";
  EXPECT_FALSE(emitter.AllStopped()) << "the second burst still lives";
  Advance(emitter, 0.3f);
  EXPECT_TRUE(emitter.AllStopped());
}

TEST(ParticleEmitterTest, EmitsAtItsRateAndBurstsAgainEachLoop) {
  ParticleSettings settings;
  settings.duration = 1;
  settings.rate = 20;
  settings.bursts = {{0, 10}};
  settings.lifetime = {10, 10};
  ParticleEmitter emitter(settings);
  emitter.Play();
  Advance(emitter, 1.5f, 0.05f);
  // 1.5 s at 20 a second gives 30, and the burst of 10 fires at 0 s and again when the 1 s loop
  // restarts. A lifetime of 10 s keeps deaths out of the sum.
  EXPECT_NEAR(emitter.count(), 30 + 10 + 10, 1);
}

TEST(ParticleEmitterTest, PauseFreezesAndStopLetsParticlesLiveOut) {
  ParticleSettings settings;
  settings.rate = 50;
  settings.lifetime = {0.5f, 0.5f};
  ParticleEmitter emitter(settings);
  emitter.Play();
  Advance(emitter, 0.2f);
  const int alive = emitter.count();
  ASSERT_GT(alive, 0);
  emitter.Pause();
  // Four lifetimes long, so particles that still aged would be gone.
  Advance(emitter, 2);
  EXPECT_EQ(emitter.count(), alive);
  emitter.Resume();
  emitter.Stop();
  EXPECT_FALSE(emitter.AllStopped());
  Advance(emitter, 0.6f);
  EXPECT_TRUE(emitter.AllStopped());

  emitter.Play();
  Advance(emitter, 0.2f);
  emitter.Stop(true);
  EXPECT_TRUE(emitter.AllStopped()) << "stopping with clear leaves nothing";
}

TEST(ParticleEmitterTest, DrawsOneQuadForEachParticleInItsLayerAndOrder) {
  ParticleSettings settings;
  settings.rate = 0;
  settings.bursts = {{0, 4}};
  ParticleEmitter emitter(settings);
  emitter.Play();
  emitter.Simulate(0.01f, Mat4(1));
  DrawList list;
  Material material("Particle");
  emitter.Draw(list, material, Quat(), 5, 12);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].indexCount, 4u * 6);
  EXPECT_EQ(list.items()[0].layer, 5);
  EXPECT_EQ(list.items()[0].sortingOrder, 12);
}

TEST(TrailTest, PointsFadeAfterItsTimeAndClearEmptiesIt) {
  Trail trail({.time = 0.2f, .minDistance = 0.01f});
  for (int i = 0; i < 5; ++i) trail.Update(0.05f, {i * 0.02f, 0, 0});
  EXPECT_EQ(trail.count(), 4) << "the first point is older than 0.2 s";
  // One more point passes 0.2 s while the 0.0005 move, under the minimum of 0.01, adds none: 4 - 1
  // = 3.
  trail.Update(0.05f, {0.0805f, 0, 0});
  EXPECT_EQ(trail.count(), 3) << "a move shorter than the minimum only moves the head";
  trail.emitting = false;
  trail.Update(0.3f, {1, 0, 0});
  EXPECT_EQ(trail.count(), 0);
  trail.emitting = true;
  trail.Update(0.05f, {0, 0, 0});
  trail.Update(0.05f, {0.1f, 0, 0});
  trail.Clear();
  EXPECT_EQ(trail.count(), 0);
}

}  // namespace
}  // namespace zenth
