/*
 * Lets a sound outlast a scene change by giving it an object of its own. Play and Remove share no
 * pointer but find that object by its tag, so no other object may carry the tag.
 */
#include "services/shuffle_sound.h"

#include "services/dont_destroy.h"
#include "services/scenes.h"

namespace services {

ShuffleSound::ShuffleSound(platform::Object& object)
    : Behaviour(object), sound_(engine_.audio, "shuffleSound") {
    object.Add<DontDestroy>();
}

void ShuffleSound::Play(platform::Engine& engine) {
    if (!engine.world.Find(tag::kShuffleSound)) engine.world.Create(tag::kShuffleSound).Add<ShuffleSound>();
    // Searches again to cover both cases, and so relies on a newly created object being found at
    // once.
    engine.world.Find(tag::kShuffleSound)->Get<ShuffleSound>()->sound_.Play();
}

void ShuffleSound::Remove(platform::Engine& engine) {
    if (platform::Object* object = engine.world.Find(tag::kShuffleSound)) {
        object->Get<ShuffleSound>()->sound_.Stop();
        object->Destroy();
    }
}

}  // namespace services
