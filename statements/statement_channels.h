// The statement output channels (SUPPINFO): each channel of CHANNELS (shared state block) names
// a plain-text statement print file that stays open across program starts while its open flag
// CHOPEN is -1. Every operation works on the channel CHANNEL.
#pragma once

namespace ts {

// Opens the channel's file unless its open flag is -1: on a free file number (kept in CHNUM), for
// appending when the file exists, as a new file otherwise; then sets the open flag to -1.
// First, while the current form (FORMTAB row FORMIDX) is a state form, its page-loader number
// being negative, every statement goes to channel 9: CHANNEL := 9. The value stays afterwards.
void STMTOPEN();

}  // namespace ts
