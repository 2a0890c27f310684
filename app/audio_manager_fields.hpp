#pragma once
// The field tables of the match's sound manager and of its pooled sounds'
// follow and mute parts.
void RegisterAudioManagerFields();
