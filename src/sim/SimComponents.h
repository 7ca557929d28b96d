#pragma once
// Registers every component type of the customer flow (and the engine's path
// seeker and corridor graph) so that scenes and templates can name them, and
// registers the car paint's look into the bound run.
namespace VoWork {

void RegisterSimComponents();

}  // namespace VoWork
