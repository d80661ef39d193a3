/*
 * Checks materials as plain data, without rendering: how slots share one material until a write,
 * and how named values fall back and count changes. Two slots on one material show who sees which
 * write.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

TEST(MaterialSlotTest, SharesUntilWrittenThenCopiesOnce) {
  auto shared = std::make_shared<Material>("Lit");
  shared->SetFloat("_DissolveProcess", 1);
  MaterialSlot a(shared), b(shared);
  EXPECT_EQ(a.get(), shared.get());

  a.Own().SetFloat("_DissolveProcess", 0.25f);
  EXPECT_TRUE(a.owned());
  EXPECT_NE(a.get(), shared.get());
  EXPECT_EQ(a.get()->GetFloat("_DissolveProcess"), 0.25f);
  EXPECT_EQ(shared->GetFloat("_DissolveProcess"), 1) << "the shared material is untouched";
  EXPECT_EQ(b.get(), shared.get());

  // Asking for the own material again must give the same address, or earlier writes would be lost.
  Material* own = &a.Own();
  EXPECT_EQ(own, a.get()) << "the copy is made once";

  // Writing the shared material reaches every renderer that still shares it, not those with their own.
  shared->SetFloat("_GrayTriggle", 0);
  // The fallback is 1, so b reads the 0 written to the shared material, while a, whose copy was
  // made before that write, has no such value and returns the fallback.
  EXPECT_EQ(b.get()->GetFloat("_GrayTriggle", 1), 0);
  EXPECT_EQ(a.get()->GetFloat("_GrayTriggle", 1), 1);

  // Setting a shared material drops the slot's own copy along with its values.
  a.SetShared(shared);
  EXPECT_FALSE(a.owned());
  EXPECT_EQ(a.get(), shared.get());
}

TEST(MaterialTest, NamedValuesHaveFallbacksAndCountChanges) {
  Material material;
  EXPECT_EQ(material.GetFloat("_Angle", 6.3f), 6.3f);
  EXPECT_EQ(material.GetColor("_FogColor"), kWhite);
  const uint64_t before = material.version();
  material.SetFloat("_Angle", 1.5f);
  material.SetColor("_FogColor", Rgb(0x0A1224));
  EXPECT_EQ(material.GetFloat("_Angle"), 1.5f);
  EXPECT_EQ(material.GetColor("_FogColor"), Rgb(0x0A1224));
  EXPECT_GT(material.version(), before);

  // Choosing a blend also moves the material to the matching queue and turns depth writing off, so
  // values of your own for these must be set afterwards.
  material.SetBlend(gpu::Blend::Additive);
  EXPECT_EQ(material.queue, RenderQueue::Transparent);
  EXPECT_FALSE(material.state.depthWrite);
}

}  // namespace
}  // namespace zenth
