+﻿package Ωmega is
   Café : Integer := 1; -- x y
end Ωmega;
