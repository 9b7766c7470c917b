Martha Quinn                                                             123456789      60             Y
Oren Quinn                                                               1234567        40             N
