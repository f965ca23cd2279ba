/*
 * Dresses a skeleton in loaded parts. SetClothes splits one list between two passes: parts marked
 * isCombine are merged into a single skin, and the rest are attached to named nodes as separate
 * objects.
 */
#include "objects/logic/player/ChangeClothes.h"

#include "engine/render/SkinnedRenderer.h"

namespace Script {

using engine::SkinnedRenderer, engine::SkinPiece;

void ChangeClothes::SetClothes(const List<ClothesInfo>& clothes) {
    if (!mSkeleton) mSkeleton = Owner();
    CombineSkins(clothes);
    HungItems(clothes);
}

void ChangeClothes::CombineSkins(const List<ClothesInfo>& clothes) {
    List<SkinPiece> pieces;
    for (const ClothesInfo& part : clothes) {
        if (!part.isCombine) continue;
        if (const auto skin = part.go->GetComponentInChildren<SkinnedRenderer>())
            for (SkinPiece piece : skin->Pieces()) {
                // Each piece is bound to a bone of its own model, so it is moved to the bone of
                // the same name here. A piece without a bone goes to the skeleton's root; one
                // whose bone has no namesake is dropped.
                piece.bone = piece.bone ? mSkeleton->FindDeep(piece.bone->Name()) : mSkeleton;
                if (piece.bone) pieces.push_back(piece);
            }
        part.go->DestroyNow();
    }
    mSkeleton->GetOrAddComponent<SkinnedRenderer>()->SetPieces(std::move(pieces));
}

void ChangeClothes::HungItems(const List<ClothesInfo>& clothes) {
    for (const ClothesInfo& part : clothes) {
        if (part.isCombine) continue;
        const Ref<SceneObject> pivot = mSkeleton->FindDeep(part.pivot);
        if (!pivot) return;
        part.go->SetParent(pivot, engine::Keep::Local);
        // Clears the item's own offset, rotation and scale, so the pivot alone decides how it
        // sits.
        part.go->SetLocalPose({}, engine::FromEuler({}), Vec3(1));
    }
}

} // namespace Script
