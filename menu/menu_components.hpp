#pragma once
// The field tables of menu/'s scene components.
void RegisterMenuComponents();
