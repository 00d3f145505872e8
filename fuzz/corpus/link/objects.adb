end ada_main;

--  BEGIN Object file/option list
   --   ./p.o
   --   ./main.o
   --   -L./
   --   -L/usr/lib/zek-lib/riscv64/12/adalib/
   --   -static
   --   -lvurl
   --   -Xlinker
   --   --gc-sections
--  END Object file/option list   
